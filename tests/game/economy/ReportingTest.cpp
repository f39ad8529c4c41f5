#include "EconomyTest.h"
#include "engine/ui/UiProbe.h"
#include "game/economy/reporting/AbruptTerminationObserver.h"
#include "game/economy/reporting/CrashReportLauncher.h"
#include "game/economy/reporting/CrashUtil.h"
#include "game/economy/reporting/RuntimeErrorPrompt.h"
#include "game/online/identity/UserIDService.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Gestures.h"

using testing::SizeIs;

namespace {

class CrashReportingTest : public EconomyTest {
protected:
    std::vector<Json> Reports(const std::string& message) {
        std::vector<Json> reports = Outside().crashReports.Reports();
        // Keeps the reports whose first error has this message, so unrelated reports do not
        // disturb the counts.
        std::erase_if(reports, [&](const Json& report) { return report["errors"][0]["message"] != message; });
        return reports;
    }
    std::vector<Json> AbruptEnds() { return Reports("Abrupt Termination occurred in the previous session."); }
};

TEST_F(CrashReportingTest, OnlyAKillInTheForegroundIsAnAbruptTermination) {
    // Pausing clears the suspicion, so this kill is not reported.
    Drive("restart\npause\nkill");
    EXPECT_THAT(AbruptEnds(), SizeIs(0));

    Drive("pause");
    // The session counts from the return, so the report has to give this time and not that of the
    // launch.
    player.platform.clock.SetUtcNow(DateTime::Utc(2024, 5, 1, 13, 45, 7));
    Drive("resume\nkill");
    ASSERT_THAT(AbruptEnds(), SizeIs(1));
    EXPECT_EQ(AbruptEnds()[0]["tabs"]["Abrupt Termination"]["Session start"], "2024-05-01T13:45:07");
}

TEST_F(CrashReportingTest, AMarkerThatProvesNothingIsPassedOver) {
    IFileSystem& files = player.platform.files;
    // Each excuse acts on the running game before the next launch: cut-off JSON in the marker, a
    // changed system version, and a native crash that already explains the end. None is undone, so
    // the changed version still holds in the last round.
    const Action excuses[] = {
        [&] { files.WriteText(AbruptTerminationObserver::SessionDataPath(), R"({"SessionStartTime":"20)"); },
        [&] { player.platform.device.facts.operatingSystem = "Android OS 14"; },
        [&] { files.WriteText(files.CacheFolder() / ICrashReports::UnsentNativeCrashesDirectory / "1", "crash"); },
    };
    player.Start();
    for (const Action& excuse : excuses) {
        excuse();
        player.Start();
        EXPECT_TRUE(CrashReportLauncher::CrashReportEnabled());
        EXPECT_THAT(AbruptEnds(), SizeIs(0));
    }
}

TEST_F(CrashReportingTest, AnErrorLogIsReportedWithItsCircumstances) {
    const std::string message = "CrashUtil Call to Debug.LogError for testing.";
    ExpectError(message);
    player.Start();
    CrashUtil::InvokeCrashReportBreadcrumbCWithParams();
    CrashUtil::InvokeLogError();
    // The same error at once is not reported again, but after 30 seconds it is: three calls, two
    // reports.
    CrashUtil::InvokeLogError();
    player.SkipSeconds(30);
    CrashUtil::InvokeLogError();

    ASSERT_THAT(Reports(message), SizeIs(2));
    const Json report = Reports(message)[0];
    EXPECT_EQ(report["user"], *AppInterface::UserIDService->UserID());
    EXPECT_EQ(report["releaseStage"], "production");
    EXPECT_TRUE(report["tabs"].contains("git"));
    EXPECT_FALSE(report["tabs"].contains("First Launch Info"));
    // The trail holds 25 crumbs with the newest last.
    EXPECT_THAT(report["breadcrumbs"], SizeIs(25));
    EXPECT_EQ(report["breadcrumbs"].back()["name"], "Test Breadcrumb C");
    EXPECT_THAT(WriteJson(report["breadcrumbs"]), testing::HasSubstr(R"("state":"Finished","step_name":"Interface")"));
    EXPECT_FALSE(UiProbe::ShowsText("Error <"));

    // The test menu's other triggers.
    CrashUtil::InvokeCrashReportBreadcrumbCrumbA();
    CrashUtil::InvokeCrashReportBreadcrumbB();
    CrashUtil::InvokeCrashReportNotify();
    ASSERT_THAT(Reports("Test error"), SizeIs(1));
    const Json trail = Reports("Test error")[0]["breadcrumbs"];
    EXPECT_EQ(trail[trail.size() - 2]["name"], "Test Breadcrumb A");
    EXPECT_EQ(trail.back()["name"], "Test Breadcrumb B");
}

using RuntimeErrorPromptTest = EngineTest;

TEST_F(RuntimeErrorPromptTest, ItShowsErrorsOneAtATimeUntilDisabled) {
    // Matches each of the numbered messages below by their common part.
    ExpectError("Oops");
    Spawn(R"({"RuntimeErrorPrompt": {}})");
    RunFrames();
    // Does not count: the prompt below speaks of three.
    Log::Warning("Only a warning");
    for (int i = 1; i <= 3; ++i)
        Log::Error("Oops {0}", i);
    RunFrames();
    EXPECT_TRUE(UiProbe::ShowsText("Error < 1 / 3 >"));
    EXPECT_TRUE(UiProbe::ShowsText("Error: Oops 1"));

    Gestures::Tap("Dismiss");
    RunFrames();
    // The dismissed error is gone and the next takes first place.
    EXPECT_TRUE(UiProbe::ShowsText("Error < 1 / 2 >"));
    EXPECT_TRUE(UiProbe::ShowsText("Error: Oops 2"));

    // Disabling also drops the errors still waiting, so nothing stays visible.
    Gestures::Tap("Disable All Future Prompts");
    Log::Error("Oops 4");
    RunFrames();
    EXPECT_THAT(UiProbe::VisibleTexts(), SizeIs(0));
}

} // namespace
