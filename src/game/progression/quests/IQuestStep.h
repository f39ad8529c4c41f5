#pragma once

/// One step of a quest: a component on a child of the quest's object.
class IQuestStep {
public:
    virtual ~IQuestStep() = default;

    /// Whether the step is passed. Asking may start a condition listening, or move a tutorial step along.
    virtual bool CheckConditions() = 0;
    /// Whether a later condition that is already met carries the quest past it.
    virtual bool IsSkippable() const = 0;
};
