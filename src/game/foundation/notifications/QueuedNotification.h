#pragma once

#include "core/time/DateTime.h"

/// A saved message that is shown once, as soon as all of its requirements hold. A default value requires nothing.
struct QueuedNotification {
    bool HasRequiredTime() const { return requiredTime != DateTime::MinValue; }
    bool RequirementsMet() const;
    /// Takes the player to the target item, or towards its level.
    void ClickAction() const;

    int id = 0;
    std::string text;
    bool hasShownPopup = false;
    int requiredItemId = -1;
    int requiredItemCount = 0;
    int requiredDiscoveredItemId = -1;
    int requiredLevel = 0;
    int requiredEnergy = 0;
    /// Game time.
    DateTime requiredTime;
    int targetLevel = -1;
    int64_t targetItemInstance = -1;
    int targetItemPrefab = -1;
    int yieldItemId = -1;
};
