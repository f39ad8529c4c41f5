#pragma once

#include "game/progression/conditions/TutorialCondition.h"
#include "game/progression/stats/StatRef.h"

// Conditions that are true while the player is somewhere, or has come so far. Ranges include both ends.

/// The energy is in either of two ranges.
class EnergyCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The lowest energy of the first range.
    int minEnergy = 0;
    /// The highest energy of the first range.
    int maxEnergy = 0;
    /// The lowest energy of the second range.
    int minEnergy2 = 0;
    /// The highest energy of the second range.
    int maxEnergy2 = 0;

protected:
    std::string DefaultDescription() const override;
};

/// The experience gathered towards the next level, its "charge", is in a range.
class ChargeEnergyCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The least experience.
    int minEnergy = 0;
    /// The most experience.
    int maxEnergy = 0;

protected:
    std::string DefaultDescription() const override;
};

/// The player is at home, with a level in a range.
class HaveChargeCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The lowest player level.
    int minCharge = 0;
    /// The highest player level.
    int maxCharge = 0;

protected:
    std::string DefaultDescription() const override;
};

/// A stat is in a range.
class StatValueCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The stat, or a fixed value, to compare.
    StatRef stat;
    /// The lowest value.
    float minValue = 0;
    /// The highest value.
    float maxValue = 0;

protected:
    std::string DefaultDescription() const override;
};

/// So many customers have been fed in all.
class TotalCustomersFedCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// How many customers, counted since the game began.
    int requiredAmount = 1;

protected:
    std::string DefaultDescription() const override;
};

/// The player is in `levelToGoTo`, or without one on any expedition.
class EnteredExpeditionCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

protected:
    std::string DefaultDescription() const override { return "Go on an adventure!"; }
};

/// The player is at home.
class EnteredFarmCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

protected:
    std::string DefaultDescription() const override { return "Return home."; }
};

/// The same, in other words.
class MergeSceneEnteredCondition : public EnteredFarmCondition {
protected:
    std::string DefaultDescription() const override { return "Return to farm."; }
};

/// The daily chest is not waiting to be collected.
class DailyChestCollectedCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

protected:
    std::string DefaultDescription() const override { return "Collect your daily chest."; }
};

/// A save of another version was dropped at this start.
class DidResetGameStateCondition : public TutorialCondition {
public:
    bool CheckConditions() override;
};

/// Never true: it marks a quest that is not finished yet.
class ImpossibleCondition : public TutorialCondition {
public:
    bool CheckConditions() override { return false; }

protected:
    std::string DefaultDescription() const override { return "QUEST ERROR"; }
};
