/*
 * Fills the reward panel with one cell for each icon that is not null, and hides the panel when
 * the list is empty.
 */
#include "game/board/land/ClusterUnlockMenu.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Image.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/menus/rewards/RewardItemInfoCell.h"

DESCRIBE(ClusterUnlockMenu)
    .Field("rewardsPanelParent", &ClusterUnlockMenu::rewardsPanelParent, FieldFlags::Required)
    .Field("rewardsParent", &ClusterUnlockMenu::rewardsParent, FieldFlags::Required)
    .Field("infoCellTemplate", &ClusterUnlockMenu::infoCellTemplate, FieldFlags::Required)
    .Method("OnTapContinue", &ClusterUnlockMenu::OnTapContinue);

void ClusterUnlockMenu::SetRewardIcons(const std::vector<Sprite*>& icons) {
    // The old cells go first, so that a second call replaces the rewards shown and does not add to
    // them.
    TransformUtil::DestroyChildren(*rewardsParent);
    rewardsPanelParent->SetActive(!icons.empty());
    for (Sprite* icon : icons) {
        if (icon)
            Instantiate(infoCellTemplate, rewardsParent)->icon->sprite = icon;
    }
}
