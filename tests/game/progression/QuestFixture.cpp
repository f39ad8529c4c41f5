/*
 * Gives quest tests a small world of their own: a tutorial without steps, a seed that merges into
 * a sprout, and an abstract quest template. Quests are written as JSON on top of that template and
 * spawned through the quest manager, while the other helpers put items on the board and merge
 * them.
 */
#include "game/progression/QuestFixture.h"

#include "core/reflection/Describe.h"
#include "engine/content/Content.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"

// Lets quest JSON set the gate, as in "Gate": { "isOpen": true }.
DESCRIBE(Gate).Field("isOpen", &Gate::isOpen);

QuestFixture::QuestFixture() {
    AddContent("Tutorial/Opening", R"({ "TutorialManager": { "invisible": true, "showPopupStep": -1 } })");
    AddContent("ItemPrefabs/Test/Seed", R"({ "extends": "ItemPrefabs/Grain/Wheat",
        "BaseItemScript": { "uniqueId": 9001, "displayName": "Seed", "nextMergeItem": "ItemPrefabs/Test/Sprout" } })");
    // The null ends the chain here, so a sprout does not take over wheat's next item.
    AddContent("ItemPrefabs/Test/Sprout", R"({ "extends": "ItemPrefabs/Grain/Wheat",
        "BaseItemScript": { "uniqueId": 9002, "displayName": "Sprout", "nextMergeItem": null } })");
    AddContent("Templates/TestQuest", R"({ "abstract": true, "Quest": { "showPopupStep": -1 } })");
}

void QuestFixture::AddQuest(const std::string& name, const std::string& steps, const std::string& fields) {
    // Both texts are JSON members without outer braces. The comma is added only when there are
    // extra fields, since a trailing one would spoil the object.
    const std::string comma = fields.empty() ? "" : ", ";
    AddContent("Quests/" + name, R"({ "extends": "Templates/TestQuest", "Quest": { "displayName": ")" + name + '"' +
                                     comma + fields + " }, " + steps + " }");
}

Quest& QuestFixture::StartQuest(const std::string& name) {
    return *Ref(Manager().SpawnQuest(Content::Load<Quest>("Quests/" + name)));
}

Quest& QuestFixture::StartQuest(const std::string& name, const std::string& steps, const std::string& fields) {
    AddQuest(name, steps, fields);
    // The quest's content is added before a first start; a game that is already running is kept.
    if (!AppInterface::QuestManager)
        player.Start();
    return StartQuest(name);
}

BaseItemScript& QuestFixture::Place(int itemId) {
    return *Ref(GameLevel::Current()->World()->AddItem(itemId));
}

void QuestFixture::MergeSeeds() {
    BaseItemScript::MergeItems({&Place(Seed), &Place(Seed), &Place(Seed)}, 0);
    // Gives the merge time to finish before the test reads its result.
    player.RunSeconds(1);
}
