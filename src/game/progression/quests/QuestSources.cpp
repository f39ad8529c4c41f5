/*
 * Two components that hand a quest template to the quest manager, which makes the running copy.
 * One polls its item's position on each update until the ground there is interactable, the other
 * acts on a call or at its own start.
 */
#include "game/progression/quests/QuestSources.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestManager.h"

DESCRIBE(QuestOnEncounter).Field("questToAssign", &QuestOnEncounter::questToAssign);

DESCRIBE(TriggerQuest)
    .Field("questPrefab", &TriggerQuest::questPrefab, FieldFlags::Required)
    .Field("autoActivate", &TriggerQuest::autoActivate)
    .Method("Activate", &TriggerQuest::Activate);

void QuestOnEncounter::OnUpdate() {
    const Ref<GameLevel>& level = BaseItem()->Level();
    if (!questToAssign || !level || !level->Ground()->IsPositionInteractable(BaseItem()->GetGridPoint()))
        return;
    // Both running and collected quests count, so a second item with the same quest does not start
    // it again.
    if (AppInterface::QuestManager->HasEverReceivedQuest(*questToAssign))
        return;

    SetEnabled(false);
    AppInterface::QuestManager->SpawnQuest(*questToAssign);
}

void TriggerQuest::OnStart() {
    if (autoActivate)
        Activate();
}

void TriggerQuest::Activate() {
    // Past quests are not consulted here. A repeated quest begins from its default state, and its
    // name enters PastQuests once more when it is collected.
    if (!AppInterface::QuestManager->FindCurrentQuest(questPrefab->Name()))
        AppInterface::QuestManager->SpawnQuest(*questPrefab);
}
