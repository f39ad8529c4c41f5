/*
 * Quests are built from short JSON texts, started on a running game, moved on by opening gates or
 * merging seeds, and then checked through the quest, its manager, the save and the windows. An
 * opened gate is noticed when the quest next polls it, so a test runs some frames between opening
 * one and checking the result. A restart shows what the save holds. Quests are looked up by name
 * again after it, because references taken earlier belong to the game that was closed. Step
 * indices count from 0 over the active children.
 */
#include "engine/content/Content.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/level/GameLevel.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/menus/UIManager.h"
#include "game/menus/hud/GameOverlayHudMenu.h"
#include "game/progression/QuestFixture.h"
#include "game/progression/conditions/CountingConditions.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/questviews/QuestDetailsWindow.h"
#include "game/progression/questviews/QuestHudButton.h"
#include "game/progression/questviews/QuestListWindow.h"
#include "game/progression/questviews/QuestStepView.h"
#include "game/progression/questviews/QuestView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stays shut until the test opens it. The text has no enclosing braces, so a test can append more
// steps after a comma.
const std::string OneGate = R"("/A": { "Gate": {} })";
// Met at its first check, so a quest made of this step alone completes within a few frames, with
// no further help from the test.
const std::string OpenGate = R"("/A": { "Gate": { "isOpen": true } })";
// Counts real merges of the fixture's seeds. One `MergeSeeds()` gives one of the two, which leaves
// the quest half done for the tests of saved progress.
const std::string TwoMerges =
    R"("/Merge": { "MergeItemsCondition": { "itemToMerge": "ItemPrefabs/Test/Seed", "mergesRequired": 2 } })";

class QuestTest : public QuestFixture {
protected:
    // Keeps the order in which the search finds the views, so a test can check sorting as well as
    // filtering.
    static std::vector<std::string> Titles(const Component& window) {
        std::vector<std::string> titles;
        for (const QuestView* view : window.GetComponentsInChildren<QuestView>())
            titles.push_back(view->titleText->GetText());
        return titles;
    }
};

} // namespace

// Steps A, B, C and D have the indices 0 to 3, and C may not be skipped. Opening B while A is shut
// passes both and leaves the quest at 2. Opening D also leaves it at 2, because the jump ends at
// C. With skipping turned off, an open B changes nothing while A is shut, and the quest stays at
// 0.
TEST_F(QuestTest, AConditionMetAheadSkipsOnlyTheSkippableRun) {
    struct Case {
        int opened;
        const char* fields;
        int expectedStep;
    };
    const Case cases[] = {{0, "", 1}, {1, "", 2}, {3, "", 2}, {1, R"("canSkipConditionSteps": false)", 0}};
    int number = 0;
    for (const auto& [opened, fields, expectedStep] : cases) {
        // Each case needs a name of its own, since the quests of earlier cases are still running
        // in the same game.
        Quest& quest = StartQuest("Skip" + std::to_string(++number), R"("/Off": { "active": false, "Gate": {} },
            "/A": { "Gate": {} }, "/B": { "Gate": {} }, "/C": { "Gate": { "isSkippable": false } }, "/D": { "Gate": {} })",
                                  fields);
        Step(quest, opened).isOpen = true;
        player.RunFrames(3);
        EXPECT_EQ(quest.CurrentStep(), expectedStep) << quest.Name();
        EXPECT_EQ(quest.CompletedConditions(), expectedStep) << quest.Name();
        // D is polled even though C bars the way to it, but not at all when the quest forbids
        // skipping.
        EXPECT_EQ(Step(quest, 3).checks > 0, quest.canSkipConditionSteps) << quest.Name();
        // The inactive `Off` child is no step: it takes no index, and A is numbered 0 in the
        // object's name.
        EXPECT_EQ(Step(quest, 0).Owner().Name(), "0 - A");
    }
}

// B's gate is never opened, yet the quest goes past it to C. The step index counts B, so it reads
// 2, while the totals shown to the player leave it out: 1 of 2 done. B is still cleaned up,
// exactly once.
TEST_F(QuestTest, AHiddenConditionIsPassedUncounted) {
    Quest& quest = StartQuest(
        "Hidden", OpenGate + R"(, "/B": { "Gate": { "isHiddenInstantFinish": true } }, "/C": { "Gate": {} })");
    player.RunFrames(2);
    EXPECT_EQ(quest.CurrentStep(), 2);
    EXPECT_EQ(quest.CompletedConditions(), 1);
    EXPECT_EQ(quest.TotalConditions(), 2);
    EXPECT_EQ(Step(quest, 1).cleanups, 1);
}

// One merge before the first restart and one after it must add up to the two required. The second
// restart then shows that a finished but uncollected quest is still there to collect, and the
// third that the reward, the past quest and its follow-up were all saved.
TEST_F(QuestTest, ProgressSurvivesRestartsAndCollectingPaysOnce) {
    AddQuest("Next", OneGate);
    const Quest& fresh = StartQuest("Sow", TwoMerges, R"("goldReward": 70, "questsOnComplete": ["Quests/Next"])");
    // The record's key contains the quest's name and the step's numbered object name, so renaming
    // or reordering steps in content detaches them from progress already saved.
    EXPECT_THAT(fresh.SharedState()->stepData.Keys(), ElementsAre("Sow_0 - Merge_-1"));
    player.RunFrames(2);
    MergeSeeds();

    player.Restart();
    EXPECT_EQ(Step<TutorialCondition>(Running("Sow"), 0).Progress(), 1);
    MergeSeeds();
    player.Restart();
    ASSERT_EQ(Manager().CollectableQuests().size(), 1u);

    // Read after the restarts and just before collecting, so the difference of 70 can come from
    // this reward alone.
    const int gold = AppInterface::CurrencyManager->GoldAmount();
    Running("Sow").Collect();
    player.RunSeconds(1);
    EXPECT_TRUE(UiProbe::ShowsText("Quest Complete!"));
    player.Restart();
    EXPECT_EQ(AppInterface::CurrencyManager->GoldAmount(), gold + 70);
    EXPECT_THAT(Manager().PastQuests(), ElementsAre("Sow"));
    EXPECT_THAT(Manager().SharedState()->currentQuestStates.Keys(), ElementsAre("Next"));
    EXPECT_THAT(Manager().CollectableQuests(), IsEmpty());
}

// No frame runs between collecting and the restart, so the celebration has no time to play. The
// reward must not depend on it.
TEST_F(QuestTest, QuittingOnCollectionKeepsTheRewardAndThatOfTheLevelItGains) {
    Quest& quest = StartQuest("Rich", OpenGate, R"("goldReward": 70)");
    player.RunFrames(2);
    const PlayerLevelManager& levels = *AppInterface::PlayerLevelManager;
    const int level = levels.CurrentLevel();
    // The sum is fixed before collecting: the gold held, the quest's 70 and the coins for leaving
    // the current level.
    const int expectedGold = AppInterface::CurrencyManager->GoldAmount() + 70 + levels.CoinsFromLevelUp(level);
    // Exactly the experience still missing, so the quest gains one level and the coins of a single
    // level-up are due.
    quest.expReward = levels.ExpToNextLevel();

    quest.Collect();
    // The second call must add nothing, or the gold would end above the expected sum.
    quest.Collect();
    player.Restart();
    player.RunSeconds(5);
    EXPECT_EQ(AppInterface::PlayerLevelManager->CurrentLevel(), level + 1);
    EXPECT_EQ(AppInterface::CurrencyManager->GoldAmount(), expectedGold);
}

// The windows are closed in the same frame as the collection, before the celebration can begin.
// The gold must arrive all the same, and once only.
TEST_F(QuestTest, ACelebrationClosedBeforeItStartsStillPays) {
    Quest& quest = StartQuest("Hasty", OpenGate, R"("goldReward": 70)");
    player.RunFrames(2);
    const int gold = AppInterface::CurrencyManager->GoldAmount();

    quest.Collect();
    AppInterface::UIManager->CloseAllNonOverlayWindows();
    player.RunSeconds(5);
    EXPECT_EQ(AppInterface::CurrencyManager->GoldAmount(), gold + 70);
}

// `Quiet` names two follow-ups. `Old` is already running and must stay the very same object with
// one entry among the unread, while `New` is started. No window may open for a quest that the
// player cannot see.
TEST_F(QuestTest, AnInvisibleQuestCollectsItselfAndStartsOnlyNewFollowUps) {
    AddQuest("New", OneGate);
    Quest& old = StartQuest("Old", OneGate);
    StartQuest("Quiet", OpenGate,
               R"("invisible": true, "goldReward": 5, "questsOnComplete": ["Quests/Old", "Quests/New"])");
    player.RunFrames(2);
    EXPECT_THAT(Manager().PastQuests(), ElementsAre("Quiet"));
    EXPECT_THAT(Manager().UnreadQuests(), ElementsAre("Old", "Quiet", "New"));
    EXPECT_EQ(&Running("Old"), &old);
    EXPECT_FALSE(AppInterface::UIManager->AnyNonOverlayWindowOpen());
}

TEST_F(QuestTest, ARecordWithoutATemplateStaysInTheSave) {
    const Quest& kept = StartQuest("Kept", OneGate);
    // No quest content named `Withdrawn` exists, so this record stands for a quest whose template
    // is gone. Writing to the map directly bypasses the manager, hence the explicit notice of the
    // change on the next line.
    Manager().SharedState()->currentQuestStates["Withdrawn"] = kept.State();
    Manager().RecordKeeper::NotifyStateChanged();
    player.Restart();
    // Changes the manager's state after loading, which must not cost the unmatched record its
    // place. The quest list has one entry while the record map keeps two.
    Manager().ClearUnreadQuests();
    EXPECT_EQ(Manager().CurrentQuests().size(), 1u);
    EXPECT_THAT(Manager().SharedState()->currentQuestStates.Keys(), ElementsAre("Kept", "Withdrawn"));
}

// Placing the stranger twice must start `Met` once. The two level lists run in parallel:
// `Promoted` at index 0 belongs to level 2 at index 0. The content is added before the game
// starts, because the manager itself is built from it.
TEST_F(QuestTest, LevelsAndEncountersStartQuests) {
    AddQuest("Met", OneGate);
    AddQuest("Promoted", OneGate);
    AddContent("Managers/Quests", R"({ "/Tutorial": { "extends": "Tutorial/Opening" },
        "QuestManager": { "levelUnlockedQuests": ["Quests/Promoted"], "questsUnlockedAtLevels": [2] } })");
    AddContent("ItemPrefabs/Test/Stranger", R"({ "extends": "ItemPrefabs/Test/Sprout",
        "BaseItemScript": { "uniqueId": 9003 }, "QuestOnEncounter": { "questToAssign": "Quests/Met" } })");
    player.Start();
    Place(9003);
    Place(9003);
    player.RunFrames(2);
    AppInterface::PlayerLevelManager->GainExp(AppInterface::PlayerLevelManager->ExpToNextLevel());
    EXPECT_THAT(Manager().UnreadQuests(), ElementsAre("Met", "Promoted"));
}

// The popup opens at step 0 with its counter at "0 / 2". After it is closed and the game
// restarted, the quest is still at step 0, yet the popup must not come again.
TEST_F(QuestTest, ThePopupShowsAFreshCounterAndNotAfterARestart) {
    StartQuest("Sow", TwoMerges, R"("showPopupStep": 0)");
    Drive("wait 1\n expect text \"New Quest!\"\n expect text \"0 / 2\"\n back\n wait 2\n restart\n wait 1\n"
          "expect no window QuestDetailsWindow");
}

// Merges made while an earlier step holds the quest back are kept, and a row reads its step's own count and goal.
TEST_F(QuestTest, AStepsRowReadsItsOwnCountThoughAnEarlierStepHoldsTheQuest) {
    Quest& quest = StartQuest("Ahead", R"("/Hold": { "Gate": { "isSkippable": false } },
        "/Merge": { "MergeItemsCondition": { "itemToMerge": "ItemPrefabs/Test/Seed", "mergesRequired": 3 } })");
    const Ref<QuestDetailsWindow> window = AppInterface::UIManager->ShowQuestDetailsWindow(quest, false);
    player.RunSeconds(0.2f);
    MergeSeeds();
    MergeSeeds();
    player.RunSeconds(0.3f);

    EXPECT_EQ(Step<MergeItemsCondition>(quest, 1).Progress(), 2);
    std::vector<std::string> counts;
    for (const QuestStepView* row : window->GetComponentsInChildren<QuestStepView>())
        counts.push_back(row->progressText->GetText());
    // The shut gate reads as a goal of 1 not yet reached, while the second row already shows its
    // two merges.
    EXPECT_THAT(counts, ElementsAre("0 / 1", "2 / 3"));
    EXPECT_NEAR(window->GetComponentsInChildren<QuestStepView>().back()->progressFill->fillAmount, 2.0f / 3, 1e-4);
}

// The list groups by category, with the quests that name none first, and puts the higher
// `uiPriority` first within a group: C (9), B (1), then A and D. The invisible E is left out.
TEST_F(QuestTest, WindowsSortFilterAndMarkRead) {
    StartQuest("A", OneGate, R"("category": "Bonus", "uiPriority": 5)");
    StartQuest("B", OneGate, R"("uiPriority": 1)");
    StartQuest("C", OneGate, R"("uiPriority": 9)");
    StartQuest("D", OneGate, R"("category": "Event")");
    StartQuest("E", OneGate, R"("invisible": true)");

    const Ref<QuestListWindow> list = AppInterface::UIManager->ShowQuestListWindow();
    player.RunSeconds(0.5f);
    EXPECT_THAT(Titles(*list), ElementsAre("C", "B", "A", "D"));
    // Opening the list marks the quests read in the manager, but the badges stay visible so the
    // player can see what was new.
    EXPECT_TRUE(list->GetComponentInChildren<QuestView>()->badgeObject->IsActiveSelf());
    EXPECT_FALSE(Manager().HasUnreadQuest());

    // Tapping a filter hides its category, so A disappears.
    Drive("tap \"Filters/Bonus\"\n wait 0.1");
    EXPECT_THAT(Titles(*list), ElementsAre("C", "B", "D"));

    Drive("tap \"B\"\n wait 1");
    const Ref<QuestDetailsWindow> details = AppInterface::UIManager->GetMenuOfType<QuestDetailsWindow>();
    // The details window ignores both the category order and the filter: priorities 9, 5 and 1
    // give C, A, B, and D, which sets none, comes last. It must also be scrolled so that the
    // tapped quest is centred.
    EXPECT_THAT(Titles(*details), ElementsAre("C", "A", "B", "D"));
    EXPECT_NEAR(RectTransform::Of(details->ViewedQuestView()->Owner()).ScreenRect().Center().x,
                RectTransform::Of(details->Owner()).ScreenRect().Center().x, 2);
}

// When the first of two steps is passed, its row moves below the open one, so `rows[1]` holds
// "first" with the checkmark. The collect button appears after both are passed, and tapping it
// replaces the details window with the celebration.
TEST_F(QuestTest, PassedStepsSinkAndTheCollectButtonComes) {
    Quest& quest = StartQuest("Steps", R"("/A": { "Gate": { "customDescription": "first" } },
                                          "/B": { "Gate": { "customDescription": "second" } })");
    const Ref<QuestDetailsWindow> window = AppInterface::UIManager->ShowQuestDetailsWindow(quest, false);
    Step(quest, 0).isOpen = true;
    Drive("wait 0.5\n expect no widget \"Footer/Collect\"");
    const std::vector<QuestStepView*> rows = window->GetComponentsInChildren<QuestStepView>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->text->GetText(), "first");
    EXPECT_TRUE(rows[1]->checkmark->IsActiveSelf());
    EXPECT_FALSE(rows[0]->checkmark->IsActiveSelf());

    Step(quest, 1).isOpen = true;
    Drive("wait 0.5\n tap \"Footer/Collect\"\n wait 0.5\n expect window CelebrationMenu\n expect no window "
          "QuestDetailsWindow");
}

// A step that counts what is on the board waits while the player is between two levels, as its quest does.
TEST_F(QuestTest, AnOpenStepWaitsWhileThePlayerTravels) {
    Quest& quest = StartQuest("Wheat", R"("/Have": { "HaveItemCondition": { "itemId": 101, "requiredAmount": 50 } })");
    const Ref<QuestDetailsWindow> window = AppInterface::UIManager->ShowQuestDetailsWindow(quest, false);
    AppInterface::SceneTransitionManager->GoToGameLevel(SceneManifest::Instance()->Find(1), false);
    // There may be no current level during the journey, so the condition tests for one before
    // reading its id.
    EXPECT_TRUE(player.RunUntil([] { return GameLevel::Current() && GameLevel::Current()->unlockId == 1; }, 20));
    // The reference turns false if the window is destroyed, so this shows that it lived through
    // the change of level.
    EXPECT_TRUE(window);
}

TEST_F(QuestTest, TheHudsActiveQuestViewShowsTheQuestItIsGivenAndHidesWithoutOne) {
    Quest& quest = StartQuest("Shown", OneGate);
    GameOverlayHudMenu& hud = *AppInterface::UIManager->ActiveGameOverlayHudMenu();
    // The test supplies the view itself and calls the handler directly, so the result does not
    // depend on which quest the manager holds active.
    hud.activeQuestView = Instantiate(&Content::Load<QuestView>("QuestViews/Row"), &hud.Owner());

    hud.QuestManager_ActiveQuestChanged(&quest);
    EXPECT_TRUE(hud.activeQuestView->Owner().IsActiveSelf());
    EXPECT_EQ(hud.activeQuestView->titleText->GetText(), "Shown");

    hud.QuestManager_ActiveQuestChanged(nullptr);
    EXPECT_FALSE(hud.activeQuestView->Owner().IsActiveSelf());
}

// Cancelling destroys the quest object and starts another under the same name. The single merge
// made before must be gone from the new one, both at once and after a restart, when an old record
// left in the save would show up as 1.
TEST_F(QuestTest, ACancelledAndReassignedQuestStartsAgainFromAFreshRecord) {
    Quest& quest = StartQuest("Again", TwoMerges);
    player.RunFrames(2);
    MergeSeeds();
    ASSERT_EQ(Step<TutorialCondition>(quest, 0).Progress(), 1);
    int cancelled = 0;
    quest.Cancelled.SubscribeUnowned([&](Quest&) { ++cancelled; });
    // Taken before the cancellation, since `quest` itself must not be used once the object is
    // destroyed.
    const Ref<Quest> old(&quest);

    quest.CancelAndReassign();
    player.RunFrames(2);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(old);
    EXPECT_EQ(Step<TutorialCondition>(Running("Again"), 0).Progress(), 0);
    player.Restart();
    EXPECT_EQ(Step<TutorialCondition>(Running("Again"), 0).Progress(), 0);
}

// The badge shows from the start, goes out when a click opens the quest, and lights again when a
// step passes. What a click does depends on the quest: details while it is running, collection
// once it is done.
TEST_F(QuestTest, AQuestsHudButtonBadgesEachPassedStepOpensTheQuestAndCollectsItOnceDone) {
    Quest& quest = StartQuest("Hud", OneGate + R"(, "/B": { "Gate": {} })");
    player.RunFrames(2);
    auto& button = *Instantiate(&Content::Load<QuestHudButton>("QuestViews/HudButton"),
                                &AppInterface::UIManager->ActiveGameOverlayHudMenu()->Owner());
    button.Populate(quest);
    EXPECT_TRUE(button.notificationObject->IsActiveSelf());
    EXPECT_FALSE(button.finishedObject->IsActiveSelf());
    EXPECT_EQ(button.progressText->GetText(), "0 / 2");
    EXPECT_EQ(ObjectUniqueName::GetObject("QuestButton_Hud"), &button.Owner());

    button.button->Click();
    QuestDetailsWindow* details = AppInterface::UIManager->GetMenuOfType<QuestDetailsWindow>();
    ASSERT_TRUE(details);
    EXPECT_FALSE(button.notificationObject->IsActiveSelf());
    details->CloseMenu();
    Step(quest, 0).isOpen = true;
    player.RunFrames(2);
    EXPECT_TRUE(button.notificationObject->IsActiveSelf());
    EXPECT_EQ(button.progressText->GetText(), "1 / 2");

    Step(quest, 1).isOpen = true;
    player.RunFrames(2);
    EXPECT_TRUE(button.finishedObject->IsActiveSelf());
    // The click below destroys the button, so its object is watched through a reference that can
    // tell.
    const Ref<SceneObject> object = button.Owner();
    button.button->Click();
    player.RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_THAT(Manager().CollectableQuests(), IsEmpty());
}

// `First` starts before the test subscribes and so is not reported. An activation is announced by
// the time `StartQuest` returns, a completion only after the gate opens and frames run.
TEST_F(QuestTest, TheManagerAnnouncesEachQuestItStartsAndEachThatCompletes) {
    StartQuest("First", OneGate);
    std::vector<std::string> activated, completed;
    Manager().QuestActivated.SubscribeUnowned([&](Quest& quest) { activated.push_back(quest.Name()); });
    Manager().QuestCompleted.SubscribeUnowned([&](Quest& quest) { completed.push_back(quest.Name()); });

    Quest& second = StartQuest("Second", OneGate);
    EXPECT_THAT(activated, ElementsAre("Second"));
    player.RunFrames(2);
    EXPECT_THAT(completed, IsEmpty());
    Step(second, 0).isOpen = true;
    player.RunFrames(2);
    EXPECT_THAT(completed, ElementsAre("Second"));
}
