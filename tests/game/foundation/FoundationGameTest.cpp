/*
 * Plays through what holds the game together: sessions, travel between scenes, saving, the
 * start-up steps and the request for notifications. The fixture swaps in a small scene manifest,
 * and the tests start, pause or restart the simulated player and run it until a state is reached.
 * Travel is the shared thread: a loading screen opens with the request and has to close again,
 * even when the scene or its arguments are faulty. Errors a test provokes are announced with
 * ExpectError beforehand.
 */
#include "engine/animation/TimelinePlayer.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiProbe.h"
#include "game/board/level/GameLevel.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/notifications/LocalNotificationsManager.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/foundation/persistence/UniqueIDManager.h"
#include "game/foundation/scenes/SceneEnteringMenu.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/foundation/startup/StartupSteps.h"
#include "game/foundation/steps/ExecutionStepQueue.h"
#include "game/foundation/steps/LifeCycleManager.h"
#include "game/foundation/steps/StepGraph.h"
#include "game/foundation/steps/StepRunners.h"
#include "game/menus/dialogs/QuestionWindow.h"
#include "support/game/GameTest.h"

using testing::Contains;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class FoundationGameTest : public GameTest {
protected:
    static constexpr int CoveID = 77;

    FoundationGameTest() {
        // Home and Cove are proper levels. Bare exists but has no GameLevel, and Lost is listed
        // without any scene content, which gives the two ways a journey can fail.
        AddContent("SceneManifest", R"({ "$type": "SceneManifest", "entries": ["Levels/Home",
            { "sceneName": "Cove", "unlockId": 77 }, { "sceneName": "Bare", "unlockId": 78 }, { "sceneName": "Lost", "unlockId": 79 }] })");
        AddContent("Scenes/Bare", R"({ "/Rock": {} })");
        AddContent("Scenes/Cove", R"({ "/Level": { "extends": "Templates/Level",
            "ExpeditionLevel": { "unlockId": 77, "useReachability": false, "defaultItemsParent": "@./DefaultItems", "overflowBubble": "@./OverflowBubble" },
            "/Board": { "WorldManager": { "worldType": "EXPEDITION" }, "GroundManager": { "nodeBounds": [0, 0, 8, 8] } } } })");
    }

    static SceneTransitionManager& Transitions() { return *AppInterface::SceneTransitionManager; }
    static bool ShowsLoadingScreen() { return SceneManager::FindFirst<SceneEnteringMenu>() != nullptr; }

    // Doubles as a check of its own: the loading screen must be there as soon as the call returns,
    // and both it and the transition must be over in the end, also for a scene that fails to load.
    void TravelTo(int levelID) {
        Transitions().GoToGameLevel(SceneManifest::Instance()->Find(levelID), true);
        EXPECT_TRUE(ShowsLoadingScreen());
        // A level with an intro closes the loading screen a frame before it is entered.
        EXPECT_TRUE(player.RunUntil([] { return !ShowsLoadingScreen() && !Transitions().IsTransitioning(); }, 20));
    }

    // The due time counts from the game's clock at the moment of the call, so the wait shrinks
    // while a test runs on.
    static void CookFor(double seconds) {
        QueuedNotification dish;
        dish.text = "Stew is ready!";
        dish.requiredTime = GameTime::Now().AddSeconds(seconds);
        AppInterface::NotificationManager->ScheduleNotification(dish);
    }
};

TEST_F(FoundationGameTest, EachStartAndResumeIsASessionAndAPauseSaves) {
    // A resume and a restart both raise the session number by one. The save file is looked for
    // between pause and resume, so it must be the pause that wrote it.
    Drive(R"(expect SessionManager.SessionNumber 1
             pause
             expect file "GameData/SaveGame.dat_LVL_0.dat"
             resume
             expect SessionManager.SessionNumber 2
             restart
             expect SessionManager.SessionNumber 3)");
    EXPECT_FALSE(ShowsLoadingScreen());
}

TEST_F(FoundationGameTest, ARestartReturnsToTheLevelLastEntered) {
    player.Start();
    TravelTo(CoveID);
    EXPECT_EQ(SceneManager::Find("Home"), nullptr);

    // The restart comes back to the Cove and not to Home, so the level last entered is part of
    // what is saved.
    player.Restart();
    EXPECT_EQ(GameLevel::Current()->unlockId, CoveID);
    TravelTo(0);
    EXPECT_EQ(GameLevel::Current()->unlockId, 0);

    TravelTo(CoveID);
    Transitions().GoToHomeLevel(false);
    // Waiting for the current scene as well as the flag keeps the wait from ending while the Cove
    // is still current.
    EXPECT_TRUE(player.RunUntil(
        [] {
            return Transitions().CurrentScene() == &SceneManifest::Instance()->Home() &&
                   !Transitions().IsTransitioning();
        },
        20));
    EXPECT_EQ(GameLevel::Current()->unlockId, 0);
    EXPECT_FALSE(GameLevel::Current()->introCutscene->IsPlaying()) << "The way home was asked without the cut-scene.";
}

TEST_F(FoundationGameTest, OnlyAnArrivalWithTheCutSceneIsGreetedByTheLevelsIntro) {
    player.Start();
    const auto introPlays = [] { return GameLevel::Current()->introCutscene->IsPlaying(); };
    EXPECT_FALSE(introPlays());

    // Home can only be arrived at after leaving it, hence the detour. The restart then opens the
    // same level without a journey, and the intro stays off.
    TravelTo(CoveID);
    TravelTo(0);
    EXPECT_TRUE(introPlays());
    player.Restart();
    EXPECT_FALSE(introPlays());
}

TEST_F(FoundationGameTest, AFaultySceneDoesNotEndAllTravel) {
    player.Start();
    // Bare loads but is rejected for lacking a GameLevel, and its scene must not stay behind. Lost
    // never loads at all.
    ExpectError("must have a GameLevel at the root level.");
    TravelTo(78);
    EXPECT_EQ(SceneManager::Find("Bare"), nullptr);
    ExpectError("is not loaded after operation completed.");
    AllowError("Lost");
    TravelTo(79);

    // After two failed journeys an ordinary one must still work, which shows that no transition
    // was left open.
    TravelTo(0);
    EXPECT_EQ(GameLevel::Current()->unlockId, 0);
}

TEST_F(FoundationGameTest, AJourneyWithFaultyArgumentsStillClosesTheLoadingScreen) {
    player.Start();
    // The metadata key is present but holds the number 7 instead of transition arguments. The
    // runner has to report that and still finish, or the loading screen would stay up for good.
    StartExecutionArgs args("SceneTransition");
    (*args.Metadata)[SceneTransitionArgs::MetadataKey] = Value::Of(7);
    ExpectError("No arguments found when transitioning between scenes.");
    AppInterface::LifeCycleManager->StartupStepQueue->StartExecution<SceneTransitionStepRunner>(args);
    player.RunFrames(2);
    EXPECT_FALSE(ShowsLoadingScreen());
}

TEST_F(FoundationGameTest, ASkippedJourneyLoadsOnceAndKeepsTheLoadingScreenUntilItArrives) {
    player.Start();
    int arrivals = 0;
    Transitions().ChangedLevel.SubscribeUnowned([&] { ++arrivals; });
    Transitions().GoToGameLevel(SceneManifest::Instance()->Find(CoveID), true);
    // The first journey is under way when it is marked as skipped, and the second call asks for
    // the same scene without the cut-scene. Together they must count as one arrival.
    Transitions().transitionSkipped = true;
    Transitions().GoToGameLevel(Transitions().NextScene(), false);

    // The count is read at the moment the loading screen disappears: 0 would mean it closed too
    // early, 2 that the level was loaded twice.
    ASSERT_TRUE(player.RunUntil([] { return !ShowsLoadingScreen(); }, 20));
    EXPECT_EQ(arrivals, 1);
    TravelTo(0);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(FoundationGameTest, FullStorageGivesOneAlertAndTheSaveIsRetried) {
    player.Start();
    // A period of 0 makes auto-saves due at once, so the half second below can hold repeated
    // failures, which must still share one window. Only paths with SaveGame in them fail to write.
    AppInterface::PersistenceManager->autoSavePeriod = 0;
    player.platform.files.FailWrites(FileFault::DiskFull, "SaveGame");
    const int64_t id = AppInterface::UniqueIDManager->GetUniqueID();
    player.RunSeconds(0.5f);
    EXPECT_TRUE(UiProbe::ShowsText("Failed to Save!"));
    EXPECT_THAT(SceneManager::FindAll<QuestionWindow>(Include::Inactive), SizeIs(1));

    player.platform.files.Heal();
    // The frame after healing gives the retry its chance. The new start then reads the saved
    // counter, and a next id above the earlier one shows that the failed save was made up for.
    player.RunFrames();
    player.Start();
    EXPECT_GT(AppInterface::UniqueIDManager->GetUniqueID(), id);
}

TEST_F(FoundationGameTest, TheLoadingScreenClosesAfterEveryOtherStartUpStep) {
    player.Start();
    // Works on the declared dependencies instead of watching one run, where a step might come
    // first by mere luck.
    StepGraph::Steps steps;
    for (const Ref<ExecutionStep>& step : LifeCycleManager::Instance()->StartupStepQueue->ExecutionSteps)
        steps.push_back(step);
    const StepGraph::DependencyDict dependencies = StepGraph::CreateDependencyDict(steps, false);

    std::set<ExecutionStep*> before;
    const auto close =
        std::ranges::find_if(steps, [](ExecutionStep* step) { return dynamic_cast<CloseLoadingScreenStep*>(step); });
    // Must stop the test here if the step is missing, because the iterator is dereferenced below.
    ASSERT_NE(close, steps.end());
    std::vector<ExecutionStep*> toVisit{*close};
    // Walks backwards from the closing step and gathers its direct and indirect dependencies. If A
    // needs B and B needs C, both end up in the set. The insert also tells whether a step is new,
    // so shared dependencies are visited once.
    while (!toVisit.empty()) {
        ExecutionStep* step = toVisit.back();
        toVisit.pop_back();
        for (ExecutionStep* dependency : dependencies.GetOr(step)) {
            if (before.insert(dependency).second)
                toVisit.push_back(dependency);
        }
    }
    for (ExecutionStep* step : steps)
        EXPECT_TRUE(step == *close || before.contains(step))
            << step->StepName << " may run after the loading screen closes";
}

TEST_F(FoundationGameTest, ALongWaitAsksAboutNotificationsUntilThePlayerAnswers) {
    player.Start();
    // The question appears somewhere between 299.4 and 299.5 seconds, the point where rounding to
    // whole seconds reaches 300. Below it nothing is asked, and without permission the pause
    // schedules nothing.
    CookFor(299.4);
    Drive("wait 0.5\nexpect no text \"Allow Notifications?\"\npause");
    EXPECT_THAT(player.platform.notifications.scheduled, IsEmpty());

    Drive("resume");
    CookFor(299.5);
    // Going back closes the question without answering it, so the next long wait has to ask again.
    // Only the tap on Yes settles it.
    Drive("wait until text \"Allow Notifications?\"\nback\nwait until no text \"Allow Notifications?\"");
    CookFor(900);
    Drive("tap \"Yes\"\nwait 0.5\npause");
    // Times(2) asks for exactly two matches, so a lost or doubled notification fails too.
    EXPECT_THAT(player.platform.notifications.scheduled,
                Contains(Field(&LocalNotification::body, "Stew is ready!")).Times(2));
    EXPECT_THAT(player.platform.notifications.scheduled,
                Contains(Field(&LocalNotification::body, "Come back, your customers miss you!")).Times(2));

    // The answer must outlive the restart: an equally long wait no longer brings up the question.
    Drive("resume\nrestart");
    CookFor(900);
    Drive("wait 0.5\nexpect no text \"Allow Notifications?\"");
}

} // namespace
