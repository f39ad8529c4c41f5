#include "core/log/Log.h"
#include "core/nrbf/Nrbf.h"
#include "core/text/Format.h"
#include "drive/Board.h"
#include "drive/Player.h"
#include "engine/Screen.h"
#include "engine/content/Content.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Quality.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/kitchen/producers/Harvestable.h"
#include "support/fakes/GlContext.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

constexpr int GridSide = 44;
constexpr Vector3 GridCentre{GridSide / 2, 0, GridSide / 2};

constexpr const char* FullGridScene = R"({ "/Level": {
    "extends": "Templates/Level",
    "HomeLevel": { "unlockId": 0, "reachabilityStartLocations": [[22, 22]], "defaultItemsParent": "@./DefaultItems",
                   "overflowBubble": "@./OverflowBubble" },
    "/Board": { "GroundManager": { "nodeBounds": [0, 0, 44, 44] } },
    "/CameraStart": { "position": [22, 0, 22] },
    "/Land/Island": { "/All": { "extends": "Templates/Board/Area", "UnlockArea": { "areaSize": [44, 44] } } } } })";

/// One in eight is a producer, whose timer runs.
constexpr const char* MixedItems[] = {"Grain/Wheat", "Poultry/Egg",          "Grain/Sheaf", "Poultry/Chick",
                                      "Grain/Flour", "Producers/BerryPatch", "Grain/Dough", "Poultry/Hen"};

int IdOf(const std::string& item) {
    return Content::Load<BaseItemScript>("ItemPrefabs/" + item).uniqueId;
}

WorldManager& CurrentWorld() {
    return *GameLevel::Current()->World();
}

/// The running game, HUD and quests included, on a board of that many items. The last rows stay free.
struct CrowdedGame : Player {
    enum class Drawn { No, Yes };

    explicit CrowdedGame(std::int64_t items, Drawn drawn = Drawn::No) : Player(Options()) {
        Log::SetConsoleLevel(LogKind::Error);
        game.Files().Add("Scenes/Home.json", FullGridScene);
        // As the app does, so that the quality settings see the real renderer.
        if (drawn == Drawn::Yes)
            platform.device.SetGraphics(FrameRenderer::DeviceName(), FrameRenderer::DeviceVersion());
        Start();
        for (int i = 0; i < items; ++i)
            CurrentWorld().AddItem(IdOf(MixedItems[i % std::size(MixedItems)]), Vector2Int(i % GridSide, i / GridSide));
        RunSeconds(5);
    }
};

void LogicFrame(benchmark::State& state) {
    CrowdedGame player(state.range(0));
    for (auto _ : state)
        player.RunFrames();
}

/// Picks up a wheat, drags it on to two others in a free row near the bottom of the board, and lets go.
class WheatMerge {
public:
    using Seconds = std::chrono::duration<double>;

    explicit WheatMerge(CrowdedGame& player) : _player(player) {
        CameraManager::instance->MoveCameraToLocation({22, 0, Row}, 0);
        player.RunFrames(2);
    }

    /// Runs two seconds of frames, more if a window must be closed first, and gives the time of the worst frame of the
    /// second, or nothing if the wheat did not merge. The merged item is removed again.
    std::optional<Seconds> Run() {
        constexpr int Steps = 10;
        for (const int x : {20, 21, 24})
            CurrentWorld().AddItem(IdOf("Grain/Wheat"), Vector2Int(x, Row));
        _player.RunSeconds(1);
        if (!Uncover({24, Row}) || !Uncover({22, Row}))
            return std::nullopt;
        const Vector2 from = Board::ScreenPointOf({24, Row});
        const Vector2 to = Board::ScreenPointOf({22, Row});

        Seconds worst{};
        for (int frame = 0; frame < Player::FramesPerSecond; ++frame) {
            const PointerPhase phase = frame == 0       ? PointerPhase::Down
                                       : frame <= Steps ? PointerPhase::Move
                                                        : PointerPhase::Up;
            if (frame <= Steps + 1)
                _player.game.Handle(
                    PointerEvent{phase, glm::mix(from, to, std::min(1.0f, static_cast<float>(frame) / Steps))});
            const auto start = std::chrono::steady_clock::now();
            _player.RunFrames();
            worst = std::max<Seconds>(worst, std::chrono::steady_clock::now() - start);
        }

        BaseItemScript* result = Board::ItemAt({22, Row});
        if (!result || result->uniqueId != IdOf("Grain/Sheaf"))
            return std::nullopt;
        result->DestroySelf(/*isPermanent=*/true, /*shouldPlayVFX=*/false);
        return worst;
    }

private:
    static constexpr int Row = GridSide - 3;

    /// Closes what a skip of the clock may have opened over the cell, as a player would, and says whether it shows.
    bool Uncover(Vector2Int cell) {
        constexpr int MostWindows = 5;
        for (int tries = 0; tries <= MostWindows; ++tries) {
            try {
                Board::ScreenPointOf(cell);
                return true;
            } catch (const DriveError&) {
                _player.Send(KeyEvent{Key::Back});
                _player.RunSeconds(1);
            }
        }
        return false;
    }

    CrowdedGame& _player;
};

/// Reports the worst frame of each pick-up, drag and merge.
void DragAndMerge(benchmark::State& state) {
    CrowdedGame player(state.range(0));
    WheatMerge merge(player);
    for (auto _ : state) {
        const std::optional<WheatMerge::Seconds> worst = merge.Run();
        if (!worst)
            return state.SkipWithError("The items did not merge.");
        state.SetIterationTime(worst->count());
    }
}

double ProcessCpuMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

void RenderFrame(benchmark::State& state) {
    RequireGlContext({1280, 720});
    CrowdedGame player(state.range(0), CrowdedGame::Drawn::Yes);
    CameraManager::instance->MoveCameraToLocation(GridCentre, 0);
    constexpr int NotchesToZoomOut = 30;
    for (int notch = 0; notch < NotchesToZoomOut; ++notch)
        player.Send(WheelEvent{{0, -1}});

    FrameRenderer renderer;
    renderer.Draw();
    glFinish();
    // For comparing the picture before and after a change to drawing: what the window shows.
    if (const char* path = std::getenv("TARNIA_BENCH_SCREENSHOT")) {
        Screenshot shown{{Screen::Width(), Screen::Height()}, {}};
        shown.pixels.resize(static_cast<size_t>(shown.size.x * shown.size.y) * Screenshot::Channels);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, shown.size.x, shown.size.y, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
        shown.SavePng(path);
    }
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        renderer.Draw();
        glFinish();
    }
    state.counters["draw calls"] = renderer.DrawCalls();
    state.counters["handovers"] = renderer.Handovers();
    state.counters["samples"] = Quality::Current().samples;
    // The driver draws on a thread for each core: on a busy machine this is steadier than the time taken.
    state.counters["ms on all threads"] =
        (ProcessCpuMilliseconds() - cpuBefore) / static_cast<double>(state.iterations());
}

std::shared_ptr<LevelData> MakeLevel(std::int64_t items) {
    const auto level = std::make_shared<LevelData>();
    for (int i = 0; i < items; ++i) {
        const auto item =
            std::make_shared<ItemData>(ItemData{i, 100, std::make_shared<RecordMap>(), i % GridSide, i / GridSide});
        (*item->componentData)["Harvestable"] = std::make_shared<HarvestableState>();
        level->items[i] = item;
    }
    return level;
}

void SaveWrite(benchmark::State& state) {
    const auto level = MakeLevel(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Nrbf::Write(level));
}

void SaveRead(benchmark::State& state) {
    const std::string bytes = Nrbf::Write(MakeLevel(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Nrbf::Read(bytes));
}

/// From the content check to a playable board, with an existing save and without drawing.
void ColdStart(benchmark::State& state) {
    Log::SetConsoleLevel(LogKind::Error);
    Player player{Options()};
    player.Start();
    for (auto _ : state) {
        state.PauseTiming();
        player.game.Quit();
        state.ResumeTiming();
        player.game.CheckContent();
        player.Start();
    }
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Resident memory of the busiest board without a graphics context, at each hour of eight simulated hours of
/// play: each minute is a merge, two seconds of frames, and a skip of the clock over the rest, so that items come
/// and go and producers and quests keep finishing. Registered first, so that no earlier benchmark has loaded the
/// graphics driver.
void Memory(benchmark::State& state) {
    constexpr int Hours = 8;
    constexpr int MinutesPerHour = 60;
    constexpr int SecondsPerMinute = 60;
    constexpr int SecondsOfMerge = 2;
    for (auto _ : state) {
        CrowdedGame player(state.range(0));
        WheatMerge merge(player);
        state.counters["MB at start"] = ResidentMegabytes();
        double afterFirstHour = 0;
        for (int hour = 1; hour <= Hours; ++hour) {
            for (int minute = 0; minute < MinutesPerHour; ++minute) {
                if (!merge.Run())
                    return state.SkipWithError("The items did not merge.");
                player.SkipSeconds(SecondsPerMinute - SecondsOfMerge);
            }
            const double resident = ResidentMegabytes();
            state.counters[Format("MB after {0}h", hour)] = resident;
            if (hour == 1)
                afterFirstHour = resident;
            else if (hour == Hours)
                state.counters["MB grown after 1h"] = resident - afterFirstHour;
        }
    }
}

} // namespace

BENCHMARK(Memory)->Arg(1500)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(LogicFrame)->Arg(150)->Arg(1500)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(DragAndMerge)->Arg(1500)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrame)->Arg(1500)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWrite)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveRead)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(ColdStart)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
