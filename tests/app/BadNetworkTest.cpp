#include "app/StandIns.h"
#include "core/json/Json.h"
#include "core/tasks/Workers.h"
#include "drive/Board.h"
#include "engine/ui/UiProbe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/analytics/AnalyticsManager.h"
#include "game/foundation/AppInterface.h"
#include "support/game/GameTest.h"

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

/// What the backend and the collector do wrong, for every request.
struct Outage {
    const char* name;
    std::function<void(StandInServer&)> begin;
    /// A slow collector still takes what it is sent, so only the latest records are left waiting.
    bool delivers = false;
};

void PrintTo(const Outage& outage, std::ostream* stream) {
    *stream << outage.name;
}

const Outage outages[] = {
    {"down", [](StandInServer& server) { server.Stop(); }},
    {"slow", [](StandInServer& server) { server.Script("/", Faults::Delay(1500), LoopbackServer::UntilHealed); }, true},
    {"nonsense",
     [](StandInServer& server) {
         server.Script("/userid", Faults::Answer({200, {}, "{\"account\": [\x89"}), LoopbackServer::UntilHealed);
         server.Script("/", Faults::Answer({503, {{"Content-Type", "text/html"}}, "<html>\xff\xfe"}),
                       LoopbackServer::UntilHealed);
     }},
};

/// An existing player, whose game starts and runs in real time while the network misbehaves. Unlike the drive's
/// frames, these do not wait for the network between them, so a frame that waits for it shows in the frame times.
class BadNetworkTest : public GameTest, public testing::WithParamInterface<Outage> {
protected:
    StandInServer& Server() { return player.game.GetStandIns().server; }

    /// Runs frames at sixty a second of real time until `done` holds or the time is up, and gives the longest.
    double RunTimed(
        float seconds, const std::function<bool()>& done = [] { return false; }) {
        using Clock = std::chrono::steady_clock;
        constexpr std::chrono::microseconds FrameTime(1'000'000 / Player::FramesPerSecond);
        double worst = 0;
        for (int frame = 0; frame < seconds * Player::FramesPerSecond && !done(); ++frame) {
            player.platform.clock.Advance(TimeSpan::FromTicks(TimeSpan::TicksPerSecond / Player::FramesPerSecond));
            const Clock::time_point start = Clock::now();
            player.game.RunFrame(1.0f / Player::FramesPerSecond);
            worst = std::max(worst, std::chrono::duration<double>(Clock::now() - start).count());
            std::this_thread::sleep_until(start + FrameTime);
        }
        return worst;
    }

    double Send(const InputEvent& event, int frames = 1) {
        player.game.Handle(event);
        return RunTimed(float(frames) / Player::FramesPerSecond);
    }

    /// A pick-up, a drag and a drop, as the player makes them.
    double Drag(Vector2Int fromCell, Vector2Int toCell) {
        const Vector2 from = Board::ScreenPointOf(fromCell), to = Board::ScreenPointOf(toCell);
        double worst = Send(PointerEvent{PointerPhase::Down, from});
        constexpr int Steps = 12;
        for (int step = 1; step <= Steps; ++step)
            worst = std::max(worst, Send(PointerEvent{PointerPhase::Move, glm::mix(from, to, float(step) / Steps)}));
        worst = std::max(worst, RunTimed(0.1f));
        return std::max(worst, Send(PointerEvent{PointerPhase::Up, to}, 30));
    }

    /// The records that wait for the collector, as the forms it will get.
    static std::set<CollectedRecord> Waiting() {
        std::set<CollectedRecord> forms;
        for (const auto& event : AppInterface::AnalyticsManager->GetUnacknowledgedEvents())
            forms.insert(Json::parse(event->json).get<CollectedRecord>());
        return forms;
    }
};

TEST_P(BadNetworkTest, AnExistingPlayerPlaysOnAndEveryRecordArrivesOnceTheCollectorIsBack) {
    AllowError("Failed to send event");
    // A first start makes the account; that one needs the backend.
    player.Start();
    player.game.Quit();
    const size_t delivered = Server().collector.Records().size();

    GetParam().begin(Server());
    Workers::SetLockstep(false);
    player.game.Start();
    const double starting = RunTimed(30, [] { return Player::IsOnBoard(); });
    ASSERT_TRUE(Player::IsOnBoard());
    EXPECT_FALSE(UiProbe::ShowsText("Unable to setup account"));

    const double playing = std::max(Drag({13, 18}, {12, 17}), RunTimed(3));
    const BaseItemScript* merged = Board::ItemAt({12, 17});
    EXPECT_EQ(merged ? merged->displayName : "", "Sheaf");
    AppInterface::AnalyticsEventService->LogCustomEvent("offline");
    const std::set<CollectedRecord> waiting = Waiting();
    EXPECT_GT(waiting.size(), GetParam().delivers ? 0u : 3u);
    std::cout << GetParam().name << ": the longest frame took " << starting * 1000 << " ms starting and "
              << playing * 1000 << " ms playing\n";
    // A frame that waited for the slow server would take 1.5 s, and for a call that fails up to 10 s an attempt; the
    // bound leaves room for a slow, busy machine, since this checks for waiting and is no measure of speed.
    constexpr double NoFrameWaited = 1.0;
    EXPECT_LT(starting, NoFrameWaited);
    EXPECT_LT(playing, NoFrameWaited);

    Server().Heal();
    Server().Start();
    // Quicker than real time, so that the waits between attempts pass at once, but for as long as a call may take.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (AppInterface::AnalyticsManager->UnacknowledgedCount() > 0 && std::chrono::steady_clock::now() < deadline)
        player.RunFrames();
    EXPECT_EQ(AppInterface::AnalyticsManager->UnacknowledgedCount(), 0);
    const std::vector<CollectedRecord> records = Server().collector.Records();
    const std::set<CollectedRecord> arrived(records.begin() + std::ptrdiff_t(delivered), records.end());
    for (const CollectedRecord& record : waiting)
        EXPECT_TRUE(arrived.contains(record)) << Json(record).dump();
}

INSTANTIATE_TEST_SUITE_P(, BadNetworkTest, testing::ValuesIn(outages),
                         [](const testing::TestParamInfo<Outage>& info) { return info.param.name; });

} // namespace
