#pragma once

#include "game/foundation/persistence/PersistedItemComponent.h"

class StatModifier;

/// Something that a decoration does for as long as it is placed.
class IDecorationEffect {
public:
    virtual ~IDecorationEffect() = default;
    virtual void SetEffectActive(bool active) = 0;
};

struct DecorationState {
    bool isActive = false;
};

/// An item for the decoration cells, which may carry lasting boosts.
class Decoration : public PersistedItemComponent<DecorationState> {
public:
    void SetEffectActive(bool active);

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;
};

/// Counts its decoration towards some stat modifiers.
class BoostDecoration : public Component, public IDecorationEffect {
public:
    void SetEffectActive(bool active) override;

    /// Each is active once more while the decoration stands in its slot, and once less when it leaves.
    std::vector<StatModifier*> statModifiers;
};
