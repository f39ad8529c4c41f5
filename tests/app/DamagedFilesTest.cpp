/*
 * Checks that the game still starts, keeps its session and keeps the board when one of its small
 * side files is damaged. A first run makes a merge that serves as the mark of an intact save. Each
 * side file is then spoiled in six ways, with a full start and quit for each, and must be a JSON
 * object again before the game quits. All runs share one player, so every start builds on what the
 * previous one left on disk.
 */
#include "core/json/Json.h"
#include "engine/ui/UiProbe.h"
#include "game/economy/reporting/AbruptTerminationObserver.h"
#include "game/foundation/AppInterface.h"
#include "game/online/identity/UserIDData.h"
#include "game/online/identity/UserIDService.h"
#include "support/game/GameTest.h"

#include <nlohmann/json.hpp>

namespace {

/// The small files beside the save, each of which the game reads as it starts.
struct SideFile {
    // Labels failures, as in "identity, truncated".
    const char* name;
    std::filesystem::path path;
    /// Its members with values of the wrong kinds.
    std::string wrongTypes;
    /// Its members with values of the right kinds that it cannot hold.
    std::string outOfRange;
};

class DamagedFilesTest : public GameTest {
protected:
    // The out-of-range texts are well-formed JSON whose trouble lies in the values: 4294967297 is
    // one more than 32 bits can count, and the split tests pair two identifiers with one toggle.
    std::vector<SideFile> SideFiles() const {
        const std::filesystem::path data = player.platform.DataFolder();
        return {
            {"identity", UserIDData::UserIDDataPath(),
             R"({"LoginId": 5, "LoginType": "HashRandom", "UserID": [], "Token": {"a": 1}})",
             R"({"LoginId": "x", "LoginType": 42, "UserID": "u", "Token": ""})"},
            {"preferences", data / PreferenceStore::FileName, R"({"user_id": [1], "TotalCentsSpent": "lots"})",
             R"({"TotalCentsSpent": 4294967297, "Muted": 1e300})"},
            {"split tests", data / "splitTests.json", R"({"splitTestIdentifiers": "a", "splitTestToggles": [1, "x"]})",
             R"({"splitTestIdentifiers": ["a", "b"], "splitTestToggles": [true]})"},
            {"crash marker", AbruptTerminationObserver::SessionDataPath(),
             R"({"SessionStartTime": 5, "AppVersion": [], "OSVersion": {"b": null}})",
             R"({"SessionStartTime": "never", "AppVersion": "99.0.0", "OSVersion": ""})"},
        };
    }

    /// Whether the file is whole again: a JSON object.
    bool IsSound(const std::filesystem::path& path) const {
        if (!player.platform.files.FileExists(path))
            return false;
        // With exceptions turned off, unreadable text gives a discarded value, which is not an
        // object, so the check returns false instead of throwing.
        const Json json = Json::parse(player.platform.files.ReadText(path), nullptr, false);
        return json.is_object();
    }
};

TEST_F(DamagedFilesTest, NoDamagedSideFileStopsStartUpOrCostsTheSave) {
    AllowError("The identity file");
    player.Start();
    Drive("drag 13 18 12 17\nwait until cell 12 17 \"Sheaf\"\nwait 1");
    player.game.Quit();

    for (const auto& [name, path, wrongTypes, outOfRange] : SideFiles()) {
        // The crash marker is there only while a game runs.
        player.Start();
        ASSERT_TRUE(IsSound(path)) << name;
        // Taken from a sound file, so that its first half is a real beginning with the closing
        // brace cut off.
        const std::string whole = player.platform.files.ReadText(path);
        player.game.Quit();

        // The garbage has an explicit length of 16 because it contains a NUL, where a plain
        // literal would end.
        const struct {
            const char* kind;
            std::string text;
        } damages[] = {
            {"empty", ""},
            {"truncated", whole.substr(0, whole.size() / 2)},
            {"wrong types", wrongTypes},
            {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\xff\xfe{\"\x80\xc3(", 16)},
            {"not an object", R"(["LoginId", 1, null])"},
            {"out-of-range values", outOfRange},
        };
        for (const auto& [kind, text] : damages) {
            SCOPED_TRACE(std::string(name) + ", " + kind);
            player.platform.files.WriteText(path, text);
            // The preference store belongs to the platform and is still there after the game
            // quits, so it has to read the damaged file anew.
            player.platform.preferences.Reload();

            player.Start();
            EXPECT_TRUE(Player::IsOnBoard());
            EXPECT_FALSE(UiProbe::ShowsText("Unable to setup account"));
            EXPECT_TRUE(AppInterface::UserIDService->IsValidSession());
            Drive("expect cell 12 17 \"Sheaf\"\nwait 1");
            // Unchanged preferences are not written, so make a change.
            player.platform.preferences.SetString("damage", kind);
            // This must run before Quit, since the crash marker exists only during a game. It
            // proves the file's form, not its values.
            EXPECT_TRUE(IsSound(path));
            player.game.Quit();
        }
    }
}

} // namespace
