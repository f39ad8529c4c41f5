/*
 * Answers from the quest manager's unread list, so the badge condition ends when that list is
 * cleared.
 */
#include "game/progression/questviews/QuestBadgeController.h"

#include "core/reflection/Describe.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/quests/QuestManager.h"

DESCRIBE(QuestBadgeController);

bool QuestBadgeController::IsBadged() const {
    return AppInterface::QuestManager->HasUnreadQuest();
}
