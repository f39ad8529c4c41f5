/*
 * Checks the performance records of the running game: frame rates for menus, battery use by
 * session, startup times and low memory warnings. The tests change menus, pauses and battery
 * levels, and the collector shows which of them left a record.
 */
#include "EconomyTest.h"
#include "engine/Engine.h"
#include "game/menus/UIManager.h"

using testing::SizeIs;

namespace {

using PerformanceLoggerTest = EconomyTest;

TEST_F(PerformanceLoggerTest, FrameRatesAreLoggedForMenusThatStayedLongEnough) {
    player.Start();
    // Earlier menus may have left records, so only the growth counts: 1.2 seconds are too short,
    // 2.0 give one record of about one second.
    const size_t before = Events("diagnostics").size();
    for (const float seconds : {1.2f, 2.0f}) {
        AppInterface::UIManager->ShowNotEnoughGemsWindow(500);
        player.RunSeconds(seconds);
        Drive("back");
    }

    ASSERT_THAT(Events("diagnostics"), SizeIs(before + 1));
    const Json record = Events("diagnostics").back();
    EXPECT_EQ(record["menu"], "NotEnoughGemsWindow");
    EXPECT_NEAR(record["seconds_on_screen"].get<double>(), 1, 0.1);
    EXPECT_NEAR(record["avg_fps"].get<double>(), 60, 0.1);
    EXPECT_EQ(record["total_used_managed_memory_mb"], 50);
}

TEST_F(PerformanceLoggerTest, EachReturnIsTimedAndEachSessionWithAKnownBatteryIsLogged) {
    player.Start();
    // -1 is an unknown level. A session that begins or ends with it has no usage to log, so three
    // returns leave one battery record.
    for (const float level : {0.75f, -1.0f, 0.5f}) {
        player.platform.device.batteryLevel = level;
        player.Pause();
        player.Resume();
        player.RunFrames(10);
    }
    Engine::Current().NotifyLowMemory();

    ASSERT_THAT(Events("session_battery_usage"), SizeIs(1));
    EXPECT_EQ(Events("session_battery_usage")[0]["battery_percentage_usage"], 0.25);
    ASSERT_THAT(Events("low_mem_warning"), SizeIs(1));
    EXPECT_TRUE(Events("low_mem_warning")[0]["item_count"].is_string());

    // One launch and three returns; the launch lists the setup of the managers, the last return
    // does not.
    const std::vector<Json> runs = Events("startup_time");
    ASSERT_THAT(runs, SizeIs(4));
    EXPECT_EQ(runs[0]["is_resuming"], false);
    EXPECT_TRUE(runs[0].contains("ManagersSetupStep"));
    EXPECT_EQ(runs[3]["is_resuming"], true);
    EXPECT_FALSE(runs[3].contains("ManagersSetupStep"));
}

} // namespace
