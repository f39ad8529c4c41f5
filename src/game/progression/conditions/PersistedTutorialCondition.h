#pragma once

#include "game/foundation/persistence/RecordKeeper.h"
#include "game/progression/conditions/TutorialCondition.h"

class UntypedPersistedCondition : public ListeningCondition, public RecordKeeper {
public:
    /// "FirstBake_0 - Merge_-1": the quest, the object's name, and its place among its siblings less one.
    std::string ID() const override;
    PersistedObjectRegistrationMode RegistrationMode() const override;

    int Progress() override { return Counter(); }

protected:
    /// The one number in its record.
    virtual int& Counter() const = 0;

    bool IsMet() const override { return Counter() >= MaxProgress(); }
    void SetCount(int count);
    void Count(int amount = 1) { SetCount(Counter() + amount); }
    /// Takes in what the player has already, without losing what was counted before a restart.
    void CountAtLeast(int count);
};

/// A condition with a counter in a saved record `T`, which its quest keeps.
template <class T>
class PersistedTutorialCondition : public WithRecord<T, UntypedPersistedCondition> {};
