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
    float bonusGoldPercent = 0;
    float bonusExpPercent = 0;
    StatModifier* cookSpeedBonus = nullptr;
    /// For each level.
    int scrapStorageBonus = 0;
};
