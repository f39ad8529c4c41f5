#include "core/nrbf/Nrbf.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiProbe.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/foundation/persistence/UniqueIDManager.h"
#include "game/menus/dialogs/QuestionWindow.h"
#include "support/game/GameTest.h"

#include <filesystem>

using testing::IsEmpty;

namespace {

using Path = std::filesystem::path;
using Files = std::map<Path, std::string>;

/// A save that fails at one file operation after another, on a game with the main file and two level files to write.
class SaveFaultsTest : public GameTest {
protected:
    static constexpr int Expedition = 1;

    static PersistenceManager& Saves() { return *AppInterface::PersistenceManager; }

    /// Something for each of the three files to hold.
    static void ChangeEveryFile() {
        AppInterface::UniqueIDManager->GetUniqueID();
        Saves().SetLevelDirty(0);
        Saves().LevelWasInitialized(Expedition);
    }

    /// The bytes that the game would write to each file now.
    static Files Wanted() {
        Files files;
        for (const auto& [file, record] : Saves().RecordsByFile())
            files[file] = Nrbf::Write(record);
        return files;
    }

    /// What the save folder holds, writes cut short included.
    Files OnDisk() const {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(Saves().GameDataDirectoryPath())) {
            if (entry.is_regular_file())
                files[entry.path()] = player.platform.files.ReadText(entry.path());
        }
        return files;
    }

    /// The names of the files that are not as wanted, so that a failure does not print whole saves.
    static std::vector<std::string> Unlike(const Files& wanted, const Files& found) {
        std::vector<std::string> names;
        for (const auto& [file, bytes] : wanted) {
            if (!found.contains(file) || found.at(file) != bytes)
                names.push_back(file.filename());
        }
        for (const auto& [file, bytes] : found) {
            if (!wanted.contains(file))
                names.push_back(file.filename());
        }
        return names;
    }

    static int Alerts() {
        int count = 0;
        for (const QuestionWindow* window : SceneManager::FindAll<QuestionWindow>(Include::Inactive))
            count += window->Owner().IsDoomed() ? 0 : 1;
        return count;
    }
};

TEST_F(SaveFaultsTest, AFailureAtAnyFileOperationLeavesWholeFilesAndTheNextSaveMakesUpForIt) {
    player.Start();
    ChangeEveryFile();
    Saves().DoSave();
    ExpectError("Permission denied");
    for (const FileFault fault : {FileFault::DiskFull, FileFault::Denied}) {
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(testing::Message()
                         << (fault == FileFault::DiskFull ? "full disk" : "failure") << " at operation " << operation);
            ChangeEveryFile();
            const Files before = OnDisk();
            const Files wanted = Wanted();
            const int alerts = Alerts();

            player.platform.files.FailOperation(operation, fault);
            Saves().DoSave();
            player.RunFrames();
            if (!player.platform.files.HasFailedOperation()) {
                player.platform.files.Heal();
                EXPECT_THAT(Unlike(wanted, OnDisk()), IsEmpty());
                break;
            }

            // Each file holds the new save or the one before it, and no part of a file has been left behind.
            const Files after = OnDisk();
            for (const auto& [file, bytes] : after) {
                const auto old = before.find(file);
                EXPECT_TRUE(wanted.contains(file)) << file;
                EXPECT_TRUE((wanted.contains(file) && bytes == wanted.at(file)) ||
                            (old != before.end() && bytes == old->second))
                    << file;
            }
            EXPECT_EQ(after.size(), before.size());
            EXPECT_EQ(Alerts(), alerts + (fault == FileFault::DiskFull ? 1 : 0));
            EXPECT_EQ(UiProbe::ShowsText("Failed to Save!"), fault == FileFault::DiskFull);

            // Once room is made, the next save writes all that the failed one did not, and a later full disk is told.
            player.platform.files.Heal();
            const Files healed = Wanted();
            Saves().DoSave();
            EXPECT_THAT(Unlike(healed, OnDisk()), IsEmpty());
            if (!SceneManager::FindAll<QuestionWindow>().empty())
                player.Send(KeyEvent{Key::Back});
            player.RunSeconds(1);
        }
    }

    const int64_t next = AppInterface::UniqueIDManager->GetUniqueID();
    player.Start();
    EXPECT_EQ(AppInterface::UniqueIDManager->GetUniqueID(), next);
    EXPECT_TRUE(Saves().IsLevelInitialized(Expedition));
}

} // namespace
