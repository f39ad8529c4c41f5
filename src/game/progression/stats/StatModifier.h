#pragma once

#include "core/maths/Vectors.h"
#include "game/progression/stats/PersistedOnFirstUse.h"
#include "game/progression/stats/StatRef.h"

class ModifierStackStat;

/// One step of a modifier stack. It applies while its active count, saved under its asset's name, is above zero.
class StatModifier : public Asset, public PersistedOnFirstUse {
public:
    /// What a modifier does with its operand.
    enum class MathOperation {
        /// Adds it.
        Add,
        /// Takes it away.
        Subtract,
        /// Multiplies by it.
        Multiply,
        /// Divides by it.
        Divide,
    };

    static constexpr std::string_view Prefix = "STATMOD_";

    float Modify(float inputValue) const;
    /// How many times it is active; 0 switches it off. Saved.
    int ActiveCount() const;
    void SetActiveCount(int count);
    /// The operand.
    float Value() const { return value.Value(); }
    MathOperation Operation() const { return operation; }
    /// The stack that lists it; empty until that stack has been loaded.
    const Ref<ModifierStackStat>& Owner() const { return _owner; }
    void SetOwner(ModifierStackStat* owner);

    /// The operand as a percentage, as "25%".
    std::string ValuePercentString() const;
    std::string OperationString() const;
    /// "+25% Cook Speed". Needs an owner.
    std::string ModifierString() const;
    void SpawnEffectLabel(Vector3 position, float delay) const;
    /// Shows the label if the effect grew. Returns the delay for the next label.
    float SetActiveCountAndSpawnEffectLabelIfChanged(int newActiveCount, Vector3 position, float delay);

    ::Value State() const override;
    std::string ID() const override { return Name(); }
    using PersistedOnFirstUse::LoadState;
    void LoadState(const ::Value& loadedState) override;
    void LoadDefaultState() override;

    Event<> ValueChanged;

    /// The operand.
    StatRef value;
    /// What it does to the value that it modifies.
    MathOperation operation = MathOperation::Add;
    /// Active once before anything has been saved.
    bool defaultActive = false;
    /// Applies once for each count, not just once.
    bool repeatByActiveCount = false;

private:
    int _activeCount = 0;
    Ref<ModifierStackStat> _owner;
};
