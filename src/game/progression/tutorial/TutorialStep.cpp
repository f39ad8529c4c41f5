/*
 * Runs one tutorial step as a small state machine that is polled through CheckConditions. Waiting
 * ends when the enter conditions pass, and Entering when the delay is over; EnterStep then aims
 * the camera, opens the dialog, spawns the extras and fires OnEnter. Once Entered, each poll tests
 * the exit conditions, which hear of the dialog's Accepted event through AcceptDialogTriggers.
 * ExitStep lifts the pause and lock, destroys the dialog and the removable extras, and logs the
 * completion.
 */
#include "game/progression/tutorial/TutorialStep.h"

#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/progression/conditions/InputConditions.h"
#include "game/progression/tutorial/NearestItem.h"
#include "game/progression/tutorial/TutorialPanelScript.h"

#include <algorithm>

namespace {

// Shared by the camera move and the delayed pause in LookAt, so that the pause falls due as the
// move ends.
constexpr float LookSeconds = 0.25f;

/// Asks every one, even after a no, so that all of them are listening.
bool AllPass(const TutorialStep::Conditions& conditions) {
    // Null entries are skipped and an empty list passes, so a step with no exit conditions ends on
    // the first poll after it enters.
    bool allPass = true;
    for (const Ref<TutorialCondition>& condition : conditions) {
        if (condition && !condition->CheckConditions())
            allPass = false;
    }
    return allPass;
}

} // namespace

DESCRIBE(TutorialStep)
    .Field("enterConditions", &TutorialStep::enterConditions)
    .Field("initialDelay", &TutorialStep::initialDelay)
    .Field("canAppearOverMenus", &TutorialStep::canAppearOverMenus)
    .Field("exitConditions", &TutorialStep::exitConditions)
    .Field("immediateExitConditions", &TutorialStep::immediateExitConditions)
    .Field("isFallthroughStep", &TutorialStep::isFallthroughStep)
    .Field("isSkippable", &TutorialStep::isSkippable)
    .Field("toSpawnPrefab", &TutorialStep::toSpawnPrefab)
    .Field("titleText", &TutorialStep::titleText)
    .Field("portraitSprite", &TutorialStep::portraitSprite)
    .Field("dialogueFeaturedSprite", &TutorialStep::dialogueFeaturedSprite)
    .Field("overrideText", &TutorialStep::overrideText)
    .Field("overrideImages", &TutorialStep::overrideImages)
    .Field("canTapAnywhereToContinue", &TutorialStep::canTapAnywhereToContinue)
    .Field("dimBackground", &TutorialStep::dimBackground)
    .Field("permanentsToSpawn", &TutorialStep::permanentsToSpawn)
    .Field("permanentsToSpawnDestructable", &TutorialStep::permanentsToSpawnDestructable)
    .Field("itemIdToLookAt", &TutorialStep::itemIdToLookAt)
    .Field("itemPrefabToLookAt", &TutorialStep::itemPrefabToLookAt)
    .Field("alternateIdToLookAt", &TutorialStep::alternateIdToLookAt)
    .Field("secondAlternativeIdToLookAt", &TutorialStep::secondAlternativeIdToLookAt)
    .Field("positionToLookAt", &TutorialStep::positionToLookAt)
    .Field("returnCameraToDefaultZoomOnLook", &TutorialStep::returnCameraToDefaultZoomOnLook)
    .Field("shouldPauseOnEnter", &TutorialStep::shouldPauseOnEnter)
    .Field("shouldLockCameraOnEnter", &TutorialStep::shouldLockCameraOnEnter)
    .Field("switchToCamera", &TutorialStep::switchToCamera)
    .Field("OnEnter", &TutorialStep::OnEnter)
    .Field("OnExit", &TutorialStep::OnExit);

void TutorialStep::OnCreated() {
    // No quest keeps these counters, so they start from zero with every start of the game.
    for (TutorialCondition* condition : AllConditions()) {
        if (auto* persisted = dynamic_cast<IPersistedObject*>(condition))
            persisted->LoadDefaultState();
    }
}

std::vector<TutorialCondition*> TutorialStep::AllConditions() const {
    std::vector<TutorialCondition*> all;
    for (const Conditions* list : {&enterConditions, &exitConditions, &immediateExitConditions})
        all.insert(all.end(), list->begin(), list->end());
    // Callers may use the pointers without a null check. A condition that is in two lists appears
    // twice.
    std::erase(all, nullptr);
    return all;
}

std::string TutorialStep::GetName() const {
    // Without this, a copy named "Intro(Clone)" would be logged under a different name from
    // "Intro".
    return Strings::Replace(Owner().Name(), "(Clone)", "");
}

void TutorialStep::AcceptDialogTriggers() {
    for (const Ref<TutorialCondition>& condition : exitConditions) {
        if (condition)
            condition->AcceptDialogTrigger();
    }
}

bool TutorialStep::CheckConditions() {
    switch (_phase) {
    case Phase::Waiting:
        if (!CanEnter())
            return false;
        // From here on the enter conditions are not asked again, even if one would fail during the
        // delay.
        _phase = Phase::Entering;
        _enterStartTime = Time::Now();
        if (initialDelay <= 0)
            Enter();
        return false;
    case Phase::Entering:
        // With a delay of 2 and a start at 10, the step enters on the first poll after 12.
        if (Time::Now() > _enterStartTime + initialDelay)
            Enter();
        return false;
    case Phase::Entered: break;
    }

    if (!CanExit())
        return false;
    ExitStep();
    return true;
}

bool TutorialStep::CanEnter() const {
    // The conditions come first so that they are asked, and can listen, even while an open window
    // holds the step back.
    return AllPass(enterConditions) && (canAppearOverMenus || !AppInterface::UIManager->AnyNonOverlayWindowOpen());
}

bool TutorialStep::CanExit() const {
    const auto passes = [](const Ref<TutorialCondition>& condition) {
        return condition && condition->CheckConditions();
    };
    // One passing immediate condition settles it, and the ordinary ones are then not asked. A null
    // entry counts as not met here, whereas AllPass skips it.
    return std::ranges::any_of(immediateExitConditions, passes) || AllPass(exitConditions);
}

void TutorialStep::Enter() {
    // Set first so that HasEntered is already true for whatever OnEnter calls.
    _phase = Phase::Entered;
    EnterStep();
}

void TutorialStep::EnterStep() {
    AimCamera();
    if (toSpawnPrefab)
        ShowPanel();
    SpawnExtras();
    if (switchToCamera)
        CameraManager::instance->SwapViewToCamera(*switchToCamera);
    // Comes last so that the actions find the dialog and the extras already made.
    OnEnter.Invoke();
}

void TutorialStep::ExitStep() {
    // Left to fire, it would stop the game with no step there to start it again.
    _delayedPause.Stop();
    // The time scale and the camera lock are reset whatever the step's flags are, so a pause or
    // lock set elsewhere is lifted too.
    Time::SetScale(1);
    CameraManager::instance->SetCameraLocked(false);

    Destroy(_spawnedObject.Get());
    for (const Ref<SceneObject>& extra : std::exchange(_permanentsToDelete, {}))
        Destroy(extra.Get());

    OnExit.Invoke();
    AppInterface::AnalyticsEventService->LogCustomEvent("tutorial_complete", {{"tutorial_name", GetName()}});
}

void TutorialStep::AimCamera() {
    // An item takes precedence over the position. The alternate ids alone do not select this
    // branch; the prefab or the main id must be given.
    if (itemPrefabToLookAt || itemIdToLookAt != NoItem) {
        if (const BaseItemScript* item = FindItemToLookAt())
            LookAt(item->GetPosition());
    } else if (positionToLookAt != Vector3(0)) {
        LookAt(positionToLookAt);
    } else {
        // There is no move to wait for, so the pause and lock take effect at once.
        PauseAndLock();
    }
}

BaseItemScript* TutorialStep::FindItemToLookAt() const {
    const int mainId = itemPrefabToLookAt ? itemPrefabToLookAt->uniqueId : itemIdToLookAt;
    const auto qualifies = [&](const BaseItemScript& item) {
        const int id = item.uniqueId;
        // The ids have no ranking: the match nearest the camera wins, even if it is an alternate.
        return id == mainId || id == alternateIdToLookAt || id == secondAlternativeIdToLookAt;
    };
    return NearestItem(GameLevel::Current()->World()->GetAllItems(), Camera::Main()->Owner().Position(), qualifies);
}

void TutorialStep::LookAt(Vector3 point) {
    CameraManager::instance->MoveCameraToLocation(point, LookSeconds, CameraManager::KeepZoom, !shouldLockCameraOnEnter,
                                                  returnCameraToDefaultZoomOnLook);
    if (shouldPauseOnEnter || shouldLockCameraOnEnter)
        _delayedPause = CallAfter(LookSeconds, [this] { PauseAndLock(); });
}

void TutorialStep::PauseAndLock() const {
    if (shouldPauseOnEnter)
        Time::SetScale(0);
    if (shouldLockCameraOnEnter)
        CameraManager::instance->SetCameraLocked(true);
}

void TutorialStep::ShowPanel() {
    TutorialPanelBase* panel = Instantiate(toSpawnPrefab, AppInterface::UIManager->Owner());
    _spawnedObject = panel->Owner();
    panel->Accepted.Subscribe(this, &TutorialStep::AcceptDialogTriggers);
    // Any panel can report acceptance, but only this type has pages and buttons to fill.
    if (auto* pagedPanel = dynamic_cast<TutorialPanelScript*>(panel))
        FillPanel(*pagedPanel);
}

void TutorialStep::FillPanel(TutorialPanelScript& panel) const {
    panel.SetName(Owner().Name());
    if (!dimBackground && panel.dimmer)
        panel.dimmer->SetEnabled(false);

    for (std::size_t i = 0; i < overrideText.size(); ++i) {
        // With 4 texts and 2 pictures, the pages get pictures 0, 1, 1 and 1. The empty test comes
        // first because size() - 1 would wrap round on an empty list.
        Sprite* picture = overrideImages.empty() ? nullptr : overrideImages[std::min(i, overrideImages.size() - 1)];
        // Only the first page starts active, to match the panel's starting index of 0.
        panel.AddPage(picture, overrideText[i]).Owner().SetActive(i == 0);
    }

    const auto awaitsAccept = [](TutorialCondition* condition) {
        return dynamic_cast<CloseDialogCondition*>(condition) != nullptr;
    };
    // The accept button is offered only if a CloseDialogCondition is in one of the step's
    // condition lists.
    panel.SetAcceptButtonActive(std::ranges::any_of(AllConditions(), awaitsAccept));
    panel.SetTitle(titleText);
    // A null sprite is passed on too, and makes the panel switch to the title without a portrait.
    if (panel.portrait)
        panel.portrait->sprite = portraitSprite;
    panel.SetAllowTapAnywhere(canTapAnywhereToContinue);
    if (dialogueFeaturedSprite)
        panel.ShowFeaturedItem(*dialogueFeaturedSprite);
}

void TutorialStep::SpawnExtras() {
    const auto spawn = [](const Ref<SceneObject>& extra) {
        // Each extra appears where the main camera is at that moment; an empty entry makes
        // nothing.
        return extra ? Instantiate(extra, Camera::Main()->Owner().Position()) : nullptr;
    };
    for (const Ref<SceneObject>& extra : permanentsToSpawn)
        spawn(extra);
    for (const Ref<SceneObject>& extra : permanentsToSpawnDestructable)
        _permanentsToDelete.emplace_back(spawn(extra));
}
