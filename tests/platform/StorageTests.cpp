#include "platform/desktop/DesktopPlatform.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace testing;

namespace {

class FullDisk : public DiskFileSystem {
    using DiskFileSystem::DiskFileSystem;
    int Flush(int) override { return ENOSPC; }
};

} // namespace

TEST(Files, WriteListAndDelete) {
    TestPlatform platform;
    const fs::path folder = platform.DataFolder() / "new/folder";
    const std::string binary(40'000, '\0');
    platform.files.WriteText(folder / "b", binary, FileAccess::OwnerOnly);
    platform.files.Copy(folder / "b", folder / "a");
    EXPECT_EQ(platform.files.ReadText(folder / "a"), binary);
    EXPECT_EQ(fs::status(folder / "b").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(platform.files.ListFiles(folder), ElementsAre(folder / "a", folder / "b"));

    platform.files.DeleteFolder(folder);
    EXPECT_THAT(platform.files.ListFiles(folder), IsEmpty());
    EXPECT_THROW(platform.files.ReadText(folder / "a"), FileNotFoundException);
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    TestPlatform platform;
    const fs::path file = platform.DataFolder() / "saves/main";
    platform.files.WriteText(file, "old");
    EXPECT_THAT([&] { FullDisk(platform.DataFolder()).WriteText(file, "new"); },
                ThrowsMessage<DiskFullException>(StartsWith("Disk full.")));
    EXPECT_EQ(platform.files.ReadText(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Preferences, KeepTheirTypesAndOutlastAFailedWrite) {
    TestPlatform platform;
    PreferenceStore& preferences = Platform::Preferences();
    platform.files.FailWrites(FileFault::DiskFull);
    preferences.SetInt("count", 0);
    platform.files.Heal();
    preferences.SetFloat("volume", 2);
    preferences.SetString("user", "é");
    preferences.Reload();
    EXPECT_EQ(preferences.GetInt("count", -1), 0);
    EXPECT_EQ(preferences.GetFloat("volume"), 2);
    EXPECT_EQ(preferences.GetInt("volume", -1), -1);
    EXPECT_EQ(preferences.GetString("user"), "é");

    preferences.DeleteAll();
    preferences.Reload();
    EXPECT_FALSE(preferences.HasKey("user"));
}

TEST(Preferences, ADamagedFileGivesAnEmptyStore) {
    TestPlatform platform;
    for (const char* contents : {"", "{\"a\": 1", "[1]", "\xFF"}) {
        const LogCapture log;
        platform.files.WriteText(platform.DataFolder() / PreferenceStore::FileName, contents);
        platform.preferences.Reload();
        EXPECT_FALSE(platform.preferences.HasKey("a"));
        EXPECT_THAT(log.Warnings(), SizeIs(1));
    }
}

TEST(Preferences, ANumberTooLargeForItsKindIsDroppedNotWrapped) {
    TestPlatform platform;
    platform.files.WriteText(platform.DataFolder() / PreferenceStore::FileName,
                             R"({"big": 4294967297, "huge": 18446744073709551615, "low": -2147483649, "far": 1e300,
                                 "max": 2147483647, "min": -2147483648, "near": 3.0e38})");
    platform.preferences.Reload();
    for (const char* dropped : {"big", "huge", "low", "far"})
        EXPECT_FALSE(platform.preferences.HasKey(dropped)) << dropped;
    EXPECT_EQ(platform.preferences.GetInt("max"), INT_MAX);
    EXPECT_EQ(platform.preferences.GetInt("min"), INT_MIN);
    EXPECT_EQ(platform.preferences.GetFloat("near"), 3.0e38f);
}

TEST(DesktopPlatform, OneGameAtATimeKeepsOneIdentity) {
    const TemporaryFolder folder;
    const DesktopOptions options{.dataFolder = folder.Path() / "data/"};
    const fs::path abandoned = options.dataFolder / ".draft-1-1";
    std::string identifier;
    {
        const DesktopPlatform first(options);
        identifier = Platform::Device().Facts().uniqueIdentifier;
        Platform::Files().WriteText(abandoned, "half a save");
        EXPECT_THAT([&] { DesktopPlatform second(options); }, ThrowsMessage<IOException>(HasSubstr("already running")));
    }
    const DesktopPlatform next(options);
    EXPECT_EQ(Platform::Device().Facts().uniqueIdentifier, identifier);
    EXPECT_FALSE(fs::exists(abandoned));

    const LogCapture log;
    Platform::Shell().OpenUrl("file:///etc/passwd");
    EXPECT_TRUE(log.Contains("was not opened"));
}
