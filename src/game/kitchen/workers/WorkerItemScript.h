#pragma once

#include "game/board/items/BaseItemScript.h"

class HomeBaseScript;

/// A board item that works until its stamina is spent, and then rests out of sight in a home base.
class WorkerItemScript : public BaseItemScript {
public:
    static constexpr float NotResting = -1;

    void StartResting(float seconds);
    void FinishResting();
    /// Moves to the home base at the end of the frame, and rests there.
    void RestAfterDelay(HomeBaseScript& homeBase, float seconds);
    /// The level's home base if it has room. Otherwise it logs an error and gives null.
    HomeBaseScript* FindHomeBaseWithRoom() const;

    /// The stamina a worker has after a rest.
    int maxStamina = 1;
    /// The stamina a worker starts with.
    int initialStamina = 7;
    /// The stamina left now.
    int currentStamina = 0;
    /// Seconds of rest left; -1 while it is not resting.
    float remainingRestTime = NotResting;
    /// Not read by the game yet.
    bool busy = false;
    /// Not read by the game yet.
    int harvestCounter = 0;
    /// Not read by the game yet.
    Ref<BaseItemScript> harvestingItem;
    /// Not read by the game yet.
    int harvestingResultId = 0;
    /// Not read by the game yet.
    bool shouldCancelHarvest = false;
    /// Not read by the game yet.
    bool isOnStart = false;

protected:
    void OnStart() override;

private:
    void SetPresent(bool present);
    Routine RestAtEndOfFrame(Ref<HomeBaseScript> homeBase, float seconds);
};
