/*
 * Tests the save system from end to end on the test platform's files: what is written and when,
 * what a restart brings back, and what happens to files that cannot be read or written. Progress
 * is one main file plus one file for each visited level. Most tests save some progress, disturb
 * the files or settings, relaunch, and then read the next unique id and the level flags to see
 * which state was loaded.
 */
#include "SavingTest.h"
#include "core/nrbf/Nrbf.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/persistence/ManualSaveAsset.h"
#include "game/foundation/scenes/LevelUnlockManager.h"

using testing::ElementsAre;

namespace {

class PersistenceTest : public SavingTest {
protected:
    using Path = std::filesystem::path;

    // Both a probe and a change: it returns the current id and moves the counter on, which gives
    // the main file something new to save. A result of 0 means a new game, and 1 means that
    // SaveSomeProgress was loaded.
    static int64_t NextID() { return AppInterface::UniqueIDManager->GetUniqueID(); }
    static Path MainFile() { return Saves().GameDataFilePath(); }
    static Path LevelFile(int level) { return Saves().GetLevelFilePath("SaveGame.dat", level); }

    /// Id 0 is used, and levels 0 and 3 have been visited.
    static void SaveSomeProgress() {
        NextID();
        Saves().LevelWasInitialized(0);
        Saves().LevelWasInitialized(3);
        Saves().DoSave();
    }

    std::vector<std::string> FileNames(const Path& folder) const {
        std::vector<std::string> names;
        for (const Path& file : platform.files.ListFiles(folder))
            names.push_back(file.filename());
        return names;
    }

    /// The contents of every backup of that file.
    std::vector<std::string> Backups(const Path& file) const {
        std::vector<std::string> contents;
        // Each backup is a folder that keeps the file's own name inside it. Folders without this
        // file are skipped.
        for (const Path& folder : platform.files.ListFolders(file.parent_path() / "Backups")) {
            if (platform.files.FileExists(folder / file.filename()))
                contents.push_back(platform.files.ReadText(folder / file.filename()));
        }
        return contents;
    }
};

TEST_F(PersistenceTest, ProgressSurvivesARestart) {
    AppInterface::VirtualTimeManager->SkipTime(TimeSpan::FromHours(1));
    SaveSomeProgress();
    EXPECT_THAT(FileNames(Saves().GameDataDirectoryPath()),
                ElementsAre("SaveGame.dat", "SaveGame.dat_LVL_0.dat", "SaveGame.dat_LVL_3.dat"));

    Relaunch();
    EXPECT_EQ(NextID(), 1);
    // The skipped hour is part of the save, so game time still runs an hour ahead of the clock,
    // and converting to local time takes it off again.
    EXPECT_EQ(GameTime::Now(), platform.clock.UtcNow().AddHours(1));
    EXPECT_EQ(GameTime::GetLocalTimeFromGameTime(GameTime::Now()), platform.clock.LocalNow());
    EXPECT_TRUE(Saves().IsLevelInitialized(3));
    EXPECT_FALSE(Saves().IsLevelInitialized(4));
}

TEST_F(PersistenceTest, OnlyChangesAreWrittenAndOnlyWhenASaveIsDue) {
    SaveSomeProgress();
    const auto writes = [&] { return platform.files.WriteCount("SaveGame"); };
    Saves().DoSave();
    // The three writes are the main file and levels 0 and 3 from the first save. The second save
    // found no changes.
    EXPECT_EQ(writes(), 3);

    Saves().autoSavePeriod = 1;
    Saves().SetLevelDirty(3);
    RunSeconds(0.9f);
    EXPECT_EQ(writes(), 3);
    RunSeconds(2);
    // One dirty level costs two writes, and the rest of the 2.9 seconds adds none, although the
    // period is one second.
    EXPECT_EQ(writes(), 5);

    NextID();
    // Losing focus and quitting each save at once, without waiting for the period.
    engine->SetFocused(false);
    EXPECT_EQ(writes(), 6);
    NextID();
    engine->NotifyQuit();
    EXPECT_EQ(writes(), 7);
}

TEST_F(PersistenceTest, BothSwitchesAreOffUntilTheSceneSaysOtherwise) {
    SaveSomeProgress();
    Relaunch("{}");
    EXPECT_EQ(NextID(), 0);
    Saves().DoSave();
    // A named copy is written even while ordinary saving is off. The count of 3 below is still
    // that of SaveSomeProgress.
    Saves().DoSave("copy");
    EXPECT_EQ(platform.files.WriteCount("SaveGame"), 3);
    EXPECT_EQ(platform.files.WriteCount("copy"), 1);
}

TEST_F(PersistenceTest, AnotherVersionsSaveIsAcceptedOnlyIfListed) {
    SaveSomeProgress();
    platform.device.facts.appVersion = "2.0.0";
    Relaunch(R"({ "disableLoading": false, "compatibleVersions": ["1.0.0"] })");
    EXPECT_FALSE(Saves().DidResetGameState());
    EXPECT_TRUE(Saves().IsLevelInitialized(0));

    // This launch does not list 1.0.0, so the same save is now refused and the game starts over.
    Relaunch();
    EXPECT_TRUE(Saves().DidResetGameState());
    EXPECT_EQ(NextID(), 0);
    EXPECT_FALSE(Saves().IsLevelInitialized(0));
}

TEST_F(PersistenceTest, AnUnreadableMainFileIsKeptWithItsLevelsBeforeANewGameBegins) {
    SaveSomeProgress();
    const std::string whole = platform.files.ReadText(MainFile());
    const std::string level = platform.files.ReadText(LevelFile(3));
    // Cut in half, empty, and a sound record of the wrong kind: a level's bytes in place of the
    // main file.
    const std::vector<std::string> damaged{whole.substr(0, whole.size() / 2), "", level};

    ExpectError("Error reading save file");
    for (const std::string& bytes : damaged) {
        platform.files.WriteText(MainFile(), bytes);
        Relaunch();
        EXPECT_FALSE(Saves().DidResetGameState());
        EXPECT_EQ(NextID(), 0);
        // Writes level 3 with the same bytes each round, which is why its three backups are equal.
        SaveSomeProgress();
    }
    EXPECT_EQ(Backups(MainFile()), damaged);
    EXPECT_THAT(Backups(LevelFile(3)), ElementsAre(level, level, level));
}

TEST_F(PersistenceTest, NothingIsOverwrittenUntilItCouldBeBackedUp) {
    SaveSomeProgress();
    const std::string good = platform.files.ReadText(MainFile());
    platform.files.FailReads("SaveGame");
    platform.files.FailWrites(FileFault::Denied, "Backups");
    ExpectError("SaveGame.dat");
    Relaunch();
    Saves().DoSave();
    // Reads must work again before the file can be compared, and the next save can then make its
    // backup and go on to overwrite.
    platform.files.Heal();
    EXPECT_EQ(platform.files.ReadText(MainFile()), good);

    Saves().DoSave();
    EXPECT_THAT(Backups(MainFile()), ElementsAre(good));
    EXPECT_NE(platform.files.ReadText(MainFile()), good);
}

TEST_F(PersistenceTest, ADamagedOrMissingLevelFileCostsOnlyThatLevel) {
    SaveSomeProgress();
    platform.files.WriteText(LevelFile(3), "rubbish");
    platform.files.DeleteFile(LevelFile(0));
    Relaunch();

    // These errors are expected after the relaunch, because a level file is read when its level is
    // asked about.
    ExpectError("Error reading level file " + LevelFile(3).native());
    ExpectError("not found for previously loaded level 0.");
    EXPECT_FALSE(Saves().IsLevelInitialized(3));
    EXPECT_FALSE(Saves().IsLevelInitialized(0));
    EXPECT_EQ(NextID(), 1);
    Saves().DoSave();
    EXPECT_THAT(Backups(LevelFile(3)), ElementsAre("rubbish"));
    EXPECT_EQ(Nrbf::Read<LevelData>(platform.files.ReadText(LevelFile(3)))->levelID, 3);
}

TEST_F(PersistenceTest, AFailedLevelWriteIsMadeUpAtTheNextSave) {
    platform.files.FailWrites(FileFault::Denied, "_LVL_3");
    ExpectError("_LVL_3");
    SaveSomeProgress();
    platform.files.Heal();
    // Nothing marks level 3 as dirty again, so it must have stayed due after the failed write.
    engine->NotifyQuit();

    Relaunch();
    EXPECT_TRUE(Saves().IsLevelInitialized(3));
}

TEST_F(PersistenceTest, ARecordOfTheWrongClassGivesWayToTheDefaultAndALoadedOneIsCopied) {
    // Uses up id 0, so that getting 0 again below proves a return to the default state.
    NextID();
    ExpectError("The saved state of UniqueIDManager is not a UniqueIDManagerState.");
    AppInterface::UniqueIDManager->LoadState(AppInterface::VirtualTimeManager->State());
    EXPECT_EQ(NextID(), 0);

    const auto record = std::make_shared<UniqueIDManagerState>(UniqueIDManagerState{41});
    AppInterface::UniqueIDManager->LoadState(record);
    EXPECT_EQ(NextID(), 41);
    EXPECT_EQ(record->currentID, 41);
}

TEST_F(PersistenceTest, ACopyHoldsEveryLevelAndCanBeLoadedBack) {
    SaveSomeProgress();
    // After a relaunch the levels are still on disk and not yet asked for, and the copy must
    // include them all the same.
    Relaunch();
    Saves().DoSave("slot1");
    NextID();
    Saves().GetLevelData(3).initialized = false;
    Saves().SetLevelDirty(3);
    Saves().DoSave();

    NextID();
    Saves().LoadManualSave("slot1");
    EXPECT_EQ(engine->PendingRequest(), Engine::Request::Restart);
    // The quit must not save the running game over the copy just loaded. That game has given out
    // ids 1 and 2, whereas the copy continues at 1.
    engine->NotifyQuit();
    Relaunch();
    EXPECT_EQ(NextID(), 1);
    EXPECT_TRUE(Saves().IsLevelInitialized(3));
}

TEST_F(PersistenceTest, AnIncompleteCopyChangesNothing) {
    SaveSomeProgress();
    Saves().DoSave("slot1");
    platform.files.DeleteFile(Saves().GetLevelFilePath("slot1", 3));
    const int writes = platform.files.WriteCount();

    ExpectError("Cannot load the save slot1");
    Saves().LoadManualSave("slot1");
    // The missing level is noticed before anything is written, so the current game goes on with
    // saving enabled and no restart.
    EXPECT_EQ(platform.files.WriteCount(), writes);
    EXPECT_FALSE(Saves().disableSaving);
    EXPECT_EQ(engine->PendingRequest(), Engine::Request::None);
}

TEST_F(PersistenceTest, ATypedNameCannotReachOtherFiles) {
    ExpectError("is not a valid name for a save file.");
    const std::string outside = platform.DataFolder() / "elsewhere";
    // The last name needs its length of 14 to keep the zero character and the x. Without it the
    // string would end as plain SaveGame.dat.
    for (const std::string& name :
         std::vector<std::string>{"", "..", "../x", outside, "SaveGame.dat_LVL_0.dat", {"SaveGame.dat\0x", 14}})
        Saves().DoSave(name);
    EXPECT_EQ(platform.files.WriteCount(), 0);
}

TEST_F(PersistenceTest, AResetLeavesOnlyTheCopies) {
    // This copy's name contains the main file's name but does not begin with it, so the reset must
    // leave it alone.
    Saves().DoSave("old SaveGame.dat");
    SaveSomeProgress();
    platform.preferences.SetInt("Muted", 1);
    Saves().ResetGameState();
    NextID();
    // Quitting normally saves changes, but after a reset it must not bring the deleted files back.
    engine->NotifyQuit();
    EXPECT_THAT(FileNames(Saves().GameDataDirectoryPath()), ElementsAre("old SaveGame.dat"));
    EXPECT_FALSE(platform.preferences.HasKey("Muted"));
}

TEST_F(PersistenceTest, AReadyMadeSaveReplacesTheGame) {
    SaveSomeProgress();
    Saves().LoadManualSave(Content::Load<ManualSaveAsset>("GameStates/AllLevelsOpen"));
    Relaunch();
    EXPECT_EQ(NextID(), 0);
    EXPECT_TRUE(AddManager<LevelUnlockManager>()->IsLevelUnlocked(1));
}

TEST_F(PersistenceTest, ALevelIsUnlockedOnceAndForGood) {
    LevelUnlockManager* unlocks = AddManager<LevelUnlockManager>();
    std::vector<int> announced;
    unlocks->LevelUnlocked.SubscribeUnowned([&](int level) { announced.push_back(level); });
    unlocks->UnlockLevel(2);
    unlocks->UnlockLevel(2);
    EXPECT_THAT(announced, ElementsAre(2));
    Saves().DoSave();

    Relaunch();
    unlocks = AddManager<LevelUnlockManager>();
    // Level 0 is open without having been unlocked, and opening level 2 does not open level 1.
    EXPECT_TRUE(unlocks->IsLevelUnlocked(2) && unlocks->IsLevelUnlocked(0));
    EXPECT_FALSE(unlocks->IsLevelUnlocked(1));
}

TEST_F(PersistenceTest, AMissingOrDoubledManagerIsReported) {
    ExpectError("Unable to find LevelUnlockManager in hierarchy");
    EXPECT_EQ(AppInterface::FindAndInitializeManager<LevelUnlockManager>(), nullptr);

    const auto& first = Spawn<LevelUnlockManager>(R"({ "LevelUnlockManager": {} })");
    const auto& second = Spawn<LevelUnlockManager>(R"({ "LevelUnlockManager": {} })");
    ExpectError("Multiple LevelUnlockManagers were found in hierarchy");
    // With two in the scene the first is still returned and given its state, and the second is
    // left without any.
    EXPECT_EQ(AppInterface::FindAndInitializeManager<LevelUnlockManager>(), &first);
    EXPECT_TRUE(first.HasState());
    EXPECT_FALSE(second.HasState());
}

} // namespace
