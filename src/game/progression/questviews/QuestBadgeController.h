#pragma once

#include "game/menus/widgets/BadgableButton.h"

/// Badges the HUD's quest button while there is a quest that the player has not seen in the list.
class QuestBadgeController : public BadgableButton {
public:
    bool IsBadged() const override;
};
