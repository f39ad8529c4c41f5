#pragma once

#include "game/menus/DefaultMenu.h"

class RewardItemInfoCell;
class Sprite;

/// Shows what unlocking a land cluster has earned.
class ClusterUnlockMenu : public DefaultMenu {
public:
    void SetRewardIcons(const std::vector<Sprite*>& icons);
    /// Closes the window.
    void OnTapContinue() { CloseMenu(); }

    /// Shown only when the cluster earned something.
    Ref<SceneObject> rewardsPanelParent;
    /// One `infoCellTemplate` for each reward is put under this.
    Ref<SceneObject> rewardsParent;
    /// The cell that shows one reward's icon.
    Ref<RewardItemInfoCell> infoCellTemplate;
};
