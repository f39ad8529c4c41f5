/*
 * Checks small helpers for texts, angles, scrolling, names and the revision hash, and the choice
 * of a quality level. The text and number helpers are plain functions tested without an engine,
 * while the rest run in one and spawn scene objects from JSON. In the quality tests the device
 * facts must be set before the manager is spawned, because the level is read straight afterwards.
 */
#include "game/foundation/util/Utilities.h"

#include "engine/Screen.h"
#include "engine/render/Quality.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/foundation/quality/QualitySettingsManager.h"
#include "game/foundation/util/GitUtil.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/foundation/util/StringUtils.h"
#include "game/foundation/util/TransformUtil.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"

namespace {

using UtilitiesTest = EngineTest;
using QualitySettingsTest = EngineTest;

// The short forms keep the two largest units, and the hour form leaves days out: 1d 2h 3m 4s gives
// "2h 3m". Units below the largest are shown even at zero. Seconds are rounded after the split, so
// 59.5 gives "60s" and not "1m 0s", and a negative time stays in seconds.
TEST(StringUtils, DurationTexts) {
    const struct {
        TimeSpan time;
        const char *hms, *dhms, *full;
    } cases[] = {
        {TimeSpan::Zero, "0s", "0s", "0s"},
        {TimeSpan::FromSeconds(59.5), "60s", "60s", "60s"},
        {TimeSpan::FromSeconds(-90.5), "-90s", "-90s", "-90s"},
        {TimeSpan(0, 3, 4), "3m 4s", "3m 4s", "3m 4s"},
        {TimeSpan(1, 0, 0), "1h 0m", "1h 0m", "1h 0m 0s"},
        {TimeSpan(1, 2, 3, 4), "2h 3m", "1d 2h", "1d 2h 3m 4s"},
        {TimeSpan(1, 0, 5, 0), "5m 0s", "1d 0h", "1d 0h 5m 0s"},
    };
    for (const auto& [time, hms, dhms, full] : cases) {
        EXPECT_EQ(StringUtils::ToHMSString(time), hms);
        EXPECT_EQ(StringUtils::ToDHMSString(time), dhms);
        EXPECT_EQ(StringUtils::ToDHMSStringFull(time), full);
    }
}

TEST(Utilities, AnglesAndNumberTexts) {
    // With y pointing up, turning clockwise from (0, 1) to (1, 0) around the origin takes 90
    // degrees; swapping the ends gives the other 270.
    EXPECT_FLOAT_EQ(Utilities::ClockwiseAngleOf3Points({0, 1}, {0, 0}, {1, 0}), 90);
    EXPECT_FLOAT_EQ(Utilities::ClockwiseAngleOf3Points({1, 0}, {0, 0}, {0, 1}), 270);
    EXPECT_EQ(Utilities::ClockwiseAngleOf3Points({1, 1}, {0, 0}, {2, 2}), 0);
    // An unfinished number such as "-1." is kept, so that it can still be typed to its end.
    EXPECT_EQ(Utilities::CleanStringForFloat("-1."), "-1.");
    EXPECT_EQ(Utilities::CleanStringForFloat("1.2.3"), "0");
    EXPECT_EQ(Utilities::CleanStringForInt("a1"), "a1");
    EXPECT_EQ(Utilities::CleanStringForInt("-"), "0");
    // Both values are exact in binary, so these are true halves: 12.5 goes to 12 and 37.5 to 38,
    // each to the even neighbour.
    EXPECT_EQ(Utilities::ToPercent(0.125f), 12);
    EXPECT_EQ(Utilities::ToPercent(0.375f), 38);
    EXPECT_EQ(Utilities::ToPercent(-0.5f), -50);
}

TEST_F(UtilitiesTest, AScreenPositionIsSeenThroughTheMainCamera) {
    Screen::SetSize(1280, 720);
    // The side camera comes first but is not marked as main. The main one looks straight at the
    // origin, which therefore lands in the middle of the screen, at 640 by 360.
    Spawn(R"({ "/Side": { "Camera": {} }, "/Main": { "position": [0, 0, -10], "Camera": { "isMain": true } } })");
    const Vector3 ahead = Utilities::GetScreenPosition({0, 0, 0});
    EXPECT_NEAR(ahead.x, 640, 0.01f);
    EXPECT_NEAR(ahead.y, 360, 0.01f);
    EXPECT_GT(Utilities::GetScreenPosition({1, 0, 0}).x, 640);
}

TEST_F(UtilitiesTest, TheLastToRegisterANameHasItAndTheFirstDoesNotGetItBack) {
    const auto spawn = [&] { return &Spawn(R"({ "ObjectUniqueName": { "uniqueName": "Door" } })"); };
    SceneObject* first = spawn();
    SceneObject* second = spawn();
    SceneObject* third = spawn();
    // The first object lost the name when the later ones registered, so switching it off must not
    // remove the third one's entry.
    first->SetActive(false);
    EXPECT_EQ(ObjectUniqueName::GetObject("Door"), third);
    // The second object is still active and also called "Door", but the name does not fall back to
    // it.
    third->SetActive(false);
    EXPECT_EQ(ObjectUniqueName::GetObject("Door"), nullptr);

    second->GetComponent<ObjectUniqueName>()->SetUniqueName("Gate");
    EXPECT_EQ(ObjectUniqueName::GetObject("Gate"), second);

    // This one keeps its name while inactive, and only its destruction removes the entry.
    SceneObject& lasting = Spawn(R"({ "ObjectUniqueName": { "uniqueName": "Key", "registeredWhenInactive": true } })");
    lasting.SetActive(false);
    EXPECT_EQ(ObjectUniqueName::GetObject("Key"), &lasting);
    DestroyImmediate(&lasting);
    EXPECT_FALSE(ObjectUniqueName::Objects().Contains("Key"));
}

TEST_F(UtilitiesTest, ScrollToMovesOnlyTheAxisThatHasARange) {
    auto& list = Spawn<ScrollView>(R"({ "Canvas": {}, "/List": {
        "RectTransform": { "size": [200, 100] }, "ScrollView": { "content": "@./Rows" },
        "/Rows": { "RectTransform": {}, "ColumnLayout": { "spacing": 0 },
            "/A": { "RectTransform": { "size": [0, 100] } },
            "/B": { "RectTransform": { "size": [0, 100] } },
            "/C": { "RectTransform": { "size": [0, 100] } } } } })");
    // The rows are 300 high in a view of 100, which leaves a range of 200. Row B starts at 100,
    // less the margin of 20 is 80, and 1 - 80 / 200 = 0.6. Row A would land at -20, so it is held
    // at the top, which is 1.
    for (const auto& [row, expected] : {std::pair{"Rows/B", 0.6f}, {"Rows/A", 1.0f}}) {
        TransformUtil::ScrollTo(list, *list.Owner().Find(row), 20);
        EXPECT_EQ(list.NormalizedPosition().x, 0);
        EXPECT_NEAR(list.NormalizedPosition().y, expected, 0.001f);
    }
}

TEST_F(UtilitiesTest, TheRevisionMustBeExactlyAHash) {
    const std::string hash(40, 'a');
    files.Add("git.txt", hash);
    EXPECT_EQ(GitUtil::GitHash(), hash);

    // The line break makes 41 characters. It is not trimmed, so the text is refused and the result
    // is empty.
    files.Add("git.txt", hash + "\n");
    RestartEngine();
    ExpectError("Git hash cannot be found.");
    EXPECT_EQ(GitUtil::GitHash(), "");
}

// The first phone fits all three rules and gets the first. Model names match in part and without
// regard to case, and "swift 6" also finds "Swift (TM) 640". The GPU rule names no level and
// yields the medium one. A rule for 3072 MB accepts 3071 but not 3070, and when no rule fits the
// index is -1.
TEST_F(QualitySettingsTest, TheFirstMatchingRuleChoosesTheLevel) {
    const struct {
        const char* model;
        const char* gpu;
        int memory;
        int rule;
        const char* level;
    } cases[] = {
        {"Big SLOWPOKE 2", "Swift (TM) 640", 8000, 0, "Low_Android"},
        {"Phone", "Swift (TM) 640", 100, 1, "Medium_Android"},
        {"Phone", "Other", 3071, 2, "High_Android"},
        {"Phone", "Other", 3070, -1, "BELOW_MIN_SPEC"},
    };
    for (const auto& [model, gpu, memory, rule, level] : cases) {
        platform.device.facts.model = model;
        platform.device.facts.graphicsDeviceName = gpu;
        platform.device.facts.systemMemoryMb = memory;
        const auto& manager = Spawn<QualitySettingsManager>(R"({ "QualitySettingsManager": { "androidQualitySettings": {
            "QualitySettingsRecords": [
                { "RuleType": "DeviceOverride", "AndroidModel": "Slowpoke", "AndroidQualitySetting": "Low_Android" },
                { "RuleType": "GPUDevice", "GPUDevice": "swift 6" },
                { "RuleType": "SystemMemory", "SystemMemory": 3072, "AndroidQualitySetting": "High_Android" }] } } })");
        EXPECT_EQ(manager.CurrentQualityIndex, rule);
        EXPECT_EQ(Quality::Current().name, level);
    }
}

// An iPad 4 falls short where an iPad 7 passes, and an iPod finds no rule at all. Both get -1 and
// not the nearest level.
TEST_F(QualitySettingsTest, AnIOSModelMustReachARuleOfItsFamily) {
    platform.device.facts.platform = RuntimePlatform::IOS;
    for (const auto& [model, level] :
         {std::pair{"iPhone12,3", 30}, {"iPhone10,2", 20}, {"iPad7,1", 10}, {"iPad4,1", -1}, {"iPod9,1", -1}}) {
        platform.device.facts.model = model;
        const auto& manager = Spawn<QualitySettingsManager>(
            R"({ "QualitySettingsManager": { "iOSQualitySettings": "Config/IOSQuality" } })");
        EXPECT_EQ(manager.CurrentPlatformQualityIndex, level) << model;
    }
}

TEST_F(QualitySettingsTest, ASelectorWaitsForTheManagerAndKeepsOnlyItsLevelsObjects) {
    // The objects start out opposite to what the chosen level wants, so the check after half a
    // second shows that the selector changes nothing while there is no manager.
    const SceneObject& scenery = Spawn(R"({ "/Plain": {}, "/Fancy": { "active": false }, "QualitySettingsSelector": {
        "QualityEntries": [["", "Low_Android", "Low_iOS", ["@Plain"]], ["", "High_Android", "High_iOS", ["@Fancy"]]] } })");
    RunSeconds(0.5f);
    EXPECT_TRUE(scenery.Find("Plain")->IsActiveSelf());

    Spawn(R"({ "QualitySettingsManager": { "androidQualitySettings": "Config/AndroidQuality" } })");
    // The selector gets a moment to notice the manager; the switch is not expected within the
    // spawn itself.
    RunSeconds(0.2f);
    EXPECT_FALSE(scenery.Find("Plain")->IsActiveSelf());
    EXPECT_TRUE(scenery.Find("Fancy")->IsActiveSelf());
}

} // namespace
