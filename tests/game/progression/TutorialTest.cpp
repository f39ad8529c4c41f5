#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/board/camera/CameraManager.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/menus/UIManager.h"
#include "game/progression/QuestFixture.h"
#include "game/progression/tutorial/DragHand.h"
#include "game/progression/tutorial/TutorialPanelScript.h"
#include "game/progression/tutorial/TutorialStep.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TutorialTest : public QuestFixture {
protected:
    /// Starts a quest of one tutorial step with those fields, which ends on its `Exit` gate, and a shut gate after it.
    TutorialStep& StartStep(const std::string& fields, const std::string& children = {}) {
        quest =
            StartQuest("Lesson", R"("/Step": { "TutorialStep": { "exitConditions": ["@./Exit"], )" + fields +
                                     R"( }, "/Exit": { "Gate": {} } )" + children + R"( }, "/End": { "Gate": {} })");
        exit = quest->GetComponentInChildren<Gate>();
        return Step<TutorialStep>(*quest, 0);
    }

    Ref<Quest> quest;
    Ref<Gate> exit;
};

using OpeningTest = GameTest;

} // namespace

TEST_F(TutorialTest, AStepWaitsForWindowsToCloseAndThenForItsDelay) {
    const TutorialStep& step = StartStep(R"("initialDelay": 1)");
    AppInterface::UIManager->ShowQuestListWindow();
    player.RunSeconds(2);
    AppInterface::UIManager->CloseAllNonOverlayWindows();
    player.RunSeconds(0.9f);
    EXPECT_FALSE(step.HasEntered());
    player.RunSeconds(0.2f);
    EXPECT_TRUE(step.HasEntered());
}

TEST_F(TutorialTest, AStepPausesAfterItsCameraMoveUntilItExits) {
    StartStep(R"("positionToLookAt": [8, 0, 14], "shouldPauseOnEnter": true, "shouldLockCameraOnEnter": true)");
    player.RunSeconds(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    player.RunSeconds(0.3f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(CameraManager::instance->IsLocked());

    exit->isOpen = true;
    player.RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(CameraManager::instance->IsLocked());
    Drive("wait until collected \"tutorial_complete\"");
}

TEST_F(TutorialTest, AStepThatExitsDuringItsCameraMoveLeavesTheGameRunning) {
    StartStep(R"("positionToLookAt": [8, 0, 14], "shouldPauseOnEnter": true, "shouldLockCameraOnEnter": true)");
    exit->isOpen = true;
    player.RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(CameraManager::instance->IsLocked());
}

TEST_F(TutorialTest, AFallThroughStepIsPolledWhileTheQuestMovesOn) {
    StartStep(R"("isFallthroughStep": true)");
    player.RunFrames(3);
    player.Restart();
    Quest& loaded = Running("Lesson");
    EXPECT_EQ(loaded.CurrentStep(), 1);
    EXPECT_THAT(loaded.SharedState()->fallThroughSteps, ElementsAre(0));

    loaded.GetComponentInChildren<Gate>()->isOpen = true;
    player.RunFrames(3);
    EXPECT_THAT(loaded.SharedState()->fallThroughSteps, IsEmpty());
}

TEST_F(TutorialTest, TappingAnywhereTurnsThePagesAndThenAccepts) {
    StartStep(
        R"("toSpawnPrefab": "Tutorial/Panel", "overrideText": ["Page one", "Page two"], "overrideImages": ["🥚"],
                 "canTapAnywhereToContinue": true, "enterConditions": [null], "immediateExitConditions": [])",
        R"(, "/Accepted": { "CloseDialogCondition": {} })");
    TutorialStep& step = Step<TutorialStep>(*quest, 0);
    step.exitConditions = {step.Owner().Find("Accepted")->GetComponent<TutorialCondition>()};

    Drive(R"(wait 0.5
             expect text "Page one"
             expect no widget "Got it!"
             tap screen 640 500
             wait 0.1
             expect no text "Page one"
             expect widget "Got it!"
             tap screen 640 500
             wait 0.1)");
    EXPECT_EQ(quest->CurrentStep(), 1);
    EXPECT_EQ(SceneManager::FindFirst<TutorialPanelScript>(), nullptr);
}

TEST_F(TutorialTest, HandsSpreadOverFreeItemsAndGoOnExit) {
    StartStep(
        R"("OnEnter": [["@./Hands", "Activate"]], "OnExit": [["@./Remove", "Activate"]])",
        R"(, "/Hands": { "SpawnTappyHands": { "tappyHandPrefab": "Tutorial/TapHand", "targetItemClass": "ItemPrefabs/Test/Seed" } },
                 "/Remove": { "RemoveTapTips": {} })");
    const BaseItemScript& first = Place(Seed);
    const BaseItemScript& second = Place(Seed);
    player.RunFrames(4);
    EXPECT_TRUE(first.attachedTappyHand && second.attachedTappyHand);
    EXPECT_EQ(SceneManager::FindAll<TappyHand>().size(), 2u);

    exit->isOpen = true;
    player.RunFrames(2);
    EXPECT_THAT(SceneManager::FindAll<TappyHand>(), IsEmpty());
}

TEST_F(TutorialTest, TheDragHandSlidesToATwinInAPausedGameAndStartsOver) {
    AddContent("Tutorial/SeedHand", R"({ "extends": "Tutorial/DragHand",
        "DragHand": { "itemIdToAttachTo": 9001, "panTime": 1, "lerpCurve": "0: 0, 1: 1, Linear" } })");
    StartStep(R"("shouldPauseOnEnter": true, "permanentsToSpawnDestructable": ["Tutorial/SeedHand"])");
    const BaseItemScript* seeds[] = {&Place(Seed), &Place(Seed)};
    player.RunSeconds(0.98f);
    const Ref<DragHand> hand = SceneManager::FindFirst<DragHand>();
    const BaseItemScript* twin = seeds[hand->Attached() == seeds[0] ? 1 : 0];
    // The seeds stand wherever the board has room, so the hand's way is measured against how far apart they are.
    const float apart = glm::distance(seeds[0]->GetPosition(), seeds[1]->GetPosition());
    EXPECT_LT(glm::distance(hand->Owner().Position(), twin->GetPosition()), 0.1f * apart);
    player.RunSeconds(0.15f);
    EXPECT_LT(glm::distance(hand->Owner().Position(), hand->Attached()->GetPosition()), 0.2f * apart);
}

TEST_F(TutorialTest, ATipStepsAsideWhileThePlayerTravelsAndComesBackAfter) {
    StartStep(
        R"("toSpawnPrefab": "Tutorial/Tip", "dimBackground": false, "overrideText": ["Hello"], "overrideImages": ["🍓"])");
    player.RunSeconds(1);
    const Ref<TutorialPanelScript> panel = SceneManager::FindFirst<TutorialPanelScript>();
    ASSERT_TRUE(panel);
    SceneObject& card = *panel->Owner().Find("Card");
    EXPECT_TRUE(card.IsActiveSelf());

    constexpr int Cove = 1;
    SceneManifestEntry* cove = SceneManifest::Instance()->Find(Cove);
    SceneTransitionManager& scenes = *AppInterface::SceneTransitionManager;
    scenes.GoToGameLevel(cove, /*transition=*/true);
    bool seenWhileTravelling = false;
    ASSERT_TRUE(player.RunUntil(
        [&] {
            seenWhileTravelling |= scenes.IsTransitioning() && card.IsActiveSelf();
            return scenes.CurrentScene() == cove && !scenes.IsTransitioning() && Player::IsOnBoard();
        },
        20));
    EXPECT_FALSE(seenWhileTravelling);
    player.RunSeconds(0.5f);
    EXPECT_TRUE(panel && card.IsActiveSelf());
}

TEST_F(OpeningTest, TheFirstMergeHandCarriesTheWheatAndSaysItDrags) {
    Drive(R"(repeat 4 tap "Tap to go on"
wait until text "Welcome to Tarnia!"
tap "Next"
tap "Got it!"
wait until text "Three of a kind"
wait 0.2)");
    const Ref<DragHand> hand = SceneManager::FindFirst<DragHand>();
    ASSERT_TRUE(hand);
    ASSERT_TRUE(hand->Attached());
    // A bare finger sliding over the ground reads as a swipe: the item it takes along shows that it drags.
    const auto pictures = hand->Owner().GetComponentsInChildren<SpriteRenderer>(Include::Inactive);
    EXPECT_TRUE(std::ranges::any_of(
        pictures, [&](const SpriteRenderer* picture) { return picture->sprite == hand->Attached()->Icon(); }));
    const auto words = hand->Owner().GetComponentsInChildren<WorldText>(Include::Inactive);
    EXPECT_TRUE(std::ranges::any_of(words, [](const WorldText* word) { return word->text == "Drag"; }));
}
