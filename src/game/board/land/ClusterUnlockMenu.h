#pragma once

#include "game/menus/DefaultMenu.h"

class RewardItemInfoCell;
class Sprite;

/// Shows what unlocking a land cluster has earned.
class ClusterUnlockMenu : public DefaultMenu {
public:
    void SetRewardIcons(const std::vector<Sprite*>& icons);
    void OnTapContinue() { CloseMenu(); }

    Ref<SceneObject> rewardsPanelParent;
    Ref<SceneObject> rewardsParent;
    Ref<RewardItemInfoCell> infoCellTemplate;
};
