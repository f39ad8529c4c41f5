/*
 * Handles a worker's rest, from going to the home base to coming back with new stamina. The worker
 * moves there and signs in at the end of a frame; the home base then calls back to start the rest,
 * runs the countdown, and calls again when it is over.
 */
#include "game/kitchen/workers/WorkerItemScript.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/camera/BoxCollider.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/kitchen/workers/HomeBaseScript.h"
#include "game/menus/overlays/UIScript.h"

DESCRIBE(WorkerItemScript)
    .Field("maxStamina", &WorkerItemScript::maxStamina)
    .Field("initialStamina", &WorkerItemScript::initialStamina)
    .Field("currentStamina", &WorkerItemScript::currentStamina)
    .Field("remainingRestTime", &WorkerItemScript::remainingRestTime)
    .Field("busy", &WorkerItemScript::busy)
    .Field("harvestCounter", &WorkerItemScript::harvestCounter)
    .Field("harvestingItem", &WorkerItemScript::harvestingItem)
    .Field("harvestingResultId", &WorkerItemScript::harvestingResultId)
    .Field("shouldCancelHarvest", &WorkerItemScript::shouldCancelHarvest)
    .Field("isOnStart", &WorkerItemScript::isOnStart);

void WorkerItemScript::OnStart() {
    BaseItemScript::OnStart();
    // Start and rest fill stamina from different fields: with the defaults a worker begins with 7
    // and has 1 after a rest.
    currentStamina = initialStamina;
}

void WorkerItemScript::StartResting(float seconds) {
    // Hidden but not destroyed, so the home base can go on counting in `remainingRestTime`.
    SetPresent(false);
    UI()->ShowSelectionUI(false);
    remainingRestTime = seconds;
}

void WorkerItemScript::FinishResting() {
    SetPresent(true);
    currentStamina = maxStamina;
    remainingRestTime = NotResting;
    FindHomeBaseWithRoom();
}

void WorkerItemScript::RestAfterDelay(HomeBaseScript& homeBase, float seconds) {
    StartRoutine(RestAtEndOfFrame(homeBase, seconds));
}

HomeBaseScript* WorkerItemScript::FindHomeBaseWithRoom() const {
    HomeBaseScript* homeBase = Level()->World()->homeBase;
    if (homeBase && homeBase->HasFreeSpace())
        return homeBase;
    Log::Error("There is no home base with room for {0}.", displayName);
    return nullptr;
}

void WorkerItemScript::SetPresent(bool present) {
    Renderer()->SetVisible(present);
    // The collider goes with the picture, so that an unseen worker cannot be hit in its place.
    RequireComponent<BoxCollider>().SetEnabled(present);
}

Routine WorkerItemScript::RestAtEndOfFrame(Ref<HomeBaseScript> homeBase, float seconds) {
    co_await EndOfFrame();
    Owner().SetPosition(homeBase->Owner().Position());
    // This calls `StartResting` in turn. A length of `UsualTime` passes through unchanged and is
    // replaced there by the home base's own.
    homeBase->RestWorker(*this, seconds);
}
