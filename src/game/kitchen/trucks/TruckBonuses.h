#pragma once

#include "core/maths/Vectors.h"
#include "core/object/Ref.h"
#include "engine/content/Asset.h"

class ApplianceScript;
class StatModifier;

/// A bonus that a food truck grants at some level.
class TruckBonusBase : public Asset {
public:
    /// Takes back what it granted at another level first.
    void Activate(ApplianceScript* truck, int level);
    bool Active() const { return _active; }
    int Level() const { return _level; }

    virtual void ActivateBonus(ApplianceScript* truck, int level) = 0;
    virtual void DeactivateBonus(ApplianceScript* truck, int level) = 0;
    virtual void SpawnEffectLabels(Vector3 position) const = 0;

    /// Not read by the game yet; the labels are made from the values.
    std::string description;
    /// The asset that this one was copied from.
    Ref<TruckBonusBase> OriginalAsset;

private:
    bool _active = false;
    int _level = 0;
};

/// Cooks faster and stores more scraps with each level.
class TruckStatBonus : public TruckBonusBase {
public:
    void ActivateBonus(ApplianceScript* truck, int level) override;
    void DeactivateBonus(ApplianceScript* truck, int level) override;
    void SpawnEffectLabels(Vector3 position) const override;

    // Only announced: nothing applies these two.
    /// Announced as "+N% TIP AMOUNT!"; nothing applies it.
    float bonusGoldPercent = 0;
    /// Announced as "+N% XP REWARDS!"; nothing applies it.
    float bonusExpPercent = 0;
    /// The modifier that is active once for each level of the truck.
    StatModifier* cookSpeedBonus = nullptr;
    /// For each level.
    int scrapStorageBonus = 0;
};
