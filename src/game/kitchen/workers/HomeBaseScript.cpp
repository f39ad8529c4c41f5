/*
 * Counts down the rests of a level's workers and shows the shortest. Each frame it takes the
 * elapsed time off every resting worker, releases those that are done, and then updates the label,
 * so that a released worker is not shown. The countdown is stored in the worker but run from here.
 */
#include "game/kitchen/workers/HomeBaseScript.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "core/time/TimeSpan.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemSelectionUIScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/kitchen/workers/WorkerItemScript.h"
#include "game/menus/overlays/UIScript.h"

#include <algorithm>

DESCRIBE(HomeBaseScript)
    .Field("maxWorkers", &HomeBaseScript::maxWorkers)
    .Field("timeToRest", &HomeBaseScript::timeToRest)
    .Field("restingWorkers", &HomeBaseScript::restingWorkers)
    .Method("DEBUG_SkipAnHour", &HomeBaseScript::DEBUG_SkipAnHour);

namespace {

constexpr float SecondsPerHour = 3600;

// Fractions are cut off, and hours are not split into days: 45.9 seconds give "45s", 125 give "2m
// 5s" and 90061 give "25h 1m 1s".
std::string RestText(float seconds) {
    const TimeSpan time = TimeSpan::FromSeconds(Maths::TruncateToInt(seconds));
    if (const int hours = Maths::TruncateToInt(time.TotalHours()); hours > 0)
        return Format("{0:#}h {1:#}m {2:#}s", hours, time.Minutes(), time.Seconds());
    if (time.Minutes() > 0)
        return Format("{0:#}m {1:#}s", time.Minutes(), time.Seconds());
    return Format("{0}s", time.Seconds());
}

} // namespace

void HomeBaseScript::OnStart() {
    if (!BaseItem()->Level())
        return;
    WorldManager& world = *BaseItem()->Level()->World();
    if (world.homeBase && world.homeBase != this)
        Log::Warning("The level has a home base already.");
    // Set even after the warning, so the home base that starts last is the one that workers find.
    world.homeBase = this;
}

void HomeBaseScript::OnUpdate() {
    AdvanceRest(Time::DeltaTime());
    ShowShortestRest();
}

void HomeBaseScript::RestWorker(WorkerItemScript& worker, float seconds) {
    // A worker listed twice would lose rest time twice as fast. Free space is not checked here;
    // that is for the caller, through `HasFreeSpace`.
    if (Contains(restingWorkers, &worker)) {
        Log::Error("{0} is resting here already.", worker.displayName);
        return;
    }
    restingWorkers.emplace_back(worker);
    worker.StartResting(seconds == UsualTime ? timeToRest : seconds);
}

void HomeBaseScript::DEBUG_SkipAnHour() {
    // One large step: a worker with 4000 seconds left keeps 400, and one with 60 left finishes at
    // once.
    AdvanceRest(SecondsPerHour);
}

void HomeBaseScript::AdvanceRest(float seconds) {
    // Null entries go first, since the loop below and the label both read through each one.
    std::erase(restingWorkers, nullptr);
    // Walks a copy, because finished workers are removed from the list itself during the loop.
    for (const Ref<WorkerItemScript>& worker : std::vector(restingWorkers)) {
        worker->remainingRestTime -= seconds;
        if (worker->remainingRestTime > 0)
            continue;
        // It leaves first, so that its own bed counts as room.
        RemoveFirst(restingWorkers, worker);
        worker->FinishResting();
    }
}

void HomeBaseScript::ShowShortestRest() {
    UIScript& ui = *BaseItem()->UI();
    ui.ShowSelectionUI(!restingWorkers.empty());
    if (restingWorkers.empty())
        return;
    // Needs at least one worker, which the return above ensures.
    const auto first =
        std::ranges::min(restingWorkers, {}, [](const auto& worker) { return worker->remainingRestTime; });
    ui.SelectionUIInstance->ShowGrid(false);
    ui.SelectionUIInstance->ShowInfoLabel(true, RestText(first->remainingRestTime));
}
