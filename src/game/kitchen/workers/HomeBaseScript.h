#pragma once

#include "game/board/items/ItemComponent.h"

class WorkerItemScript;

/// The item in which a level's workers rest. It shows how long the first of them has left.
class HomeBaseScript : public ItemComponent {
public:
    /// As the length of a rest: `timeToRest`.
    static constexpr float UsualTime = -1;

    void RestWorker(WorkerItemScript& worker, float seconds = UsualTime);
    bool HasFreeSpace() const { return static_cast<int>(restingWorkers.size()) < maxWorkers; }
    /// For testing: takes an hour off every rest.
    void DEBUG_SkipAnHour();

    /// How many workers may rest in it at once.
    int maxWorkers = 5;
    /// Seconds that a rest usually lasts.
    float timeToRest = 60;
    /// The workers resting in it now.
    std::vector<Ref<WorkerItemScript>> restingWorkers;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void AdvanceRest(float seconds);
    void ShowShortestRest();
};
