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

    int maxStamina = 1;
    int initialStamina = 7;
    int currentStamina = 0;
    float remainingRestTime = NotResting;
    bool busy = false;
    int harvestCounter = 0;
    Ref<BaseItemScript> harvestingItem;
    int harvestingResultId = 0;
    bool shouldCancelHarvest = false;
    bool isOnStart = false;

protected:
    void OnStart() override;

private:
    void SetPresent(bool present);
    Routine RestAtEndOfFrame(Ref<HomeBaseScript> homeBase, float seconds);
};
