/*
 * Puts tap hands on board items, clears them, closes windows, moves the camera and messages named
 * objects. SpawnTappyHands hands its settings to each new hand and leaves the choice of item to
 * the hand, while RemoveTapTips finds hands through the items that hold them. The actions on named
 * objects look up their target when they run, so it must exist by then. UniqueNamedObjectAction
 * pairs Activate with Deactivate through a flag, and being disabled or destroyed can trigger the
 * second.
 */
#include "game/progression/tutorial/StepActions.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/camera/Camera.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/menus/UIManager.h"
#include "game/menus/widgets/UIPointer.h"
#include "game/progression/tutorial/TappyHand.h"

#include <algorithm>

namespace {

constexpr float FocusSeconds = 0.5f;
/// It exists only while a quest view shows one, so its absence is no fault of the content.
constexpr std::string_view FindButtonName = "FindButton";

SceneObject::Reach ReachOf(UniqueNamedObjectAction::MessageMode mode) {
    using enum UniqueNamedObjectAction::MessageMode;
    if (mode == Self)
        return SceneObject::Reach::Self;
    return mode == Upwards ? SceneObject::Reach::Parents : SceneObject::Reach::Children;
}

} // namespace

DESCRIBE(SpawnTappyHands)
    .Field("number", &SpawnTappyHands::number)
    .Field("tappyHandPrefab", &SpawnTappyHands::tappyHandPrefab, FieldFlags::Required)
    .Field("targetItemClass", &SpawnTappyHands::targetItemClass, FieldFlags::Required)
    .Field("removeOnTap", &SpawnTappyHands::removeOnTap)
    .Field("removeIfNoItem", &SpawnTappyHands::removeIfNoItem)
    .Field("message", &SpawnTappyHands::message)
    .Method("Activate", &SpawnTappyHands::Activate);

DESCRIBE(RemoveTapTips).Method("Activate", &RemoveTapTips::Activate);

DESCRIBE(CloseWindows).Method("Activate", &CloseWindows::Activate);

DESCRIBE(FocusUniqueNamedObject)
    .Field("objectName", &FocusUniqueNamedObject::objectName)
    .Method("Activate", &FocusUniqueNamedObject::Activate);

DESCRIBE_ENUM(UniqueNamedObjectAction::MessageMode, Self, Upwards, Downwards);

DESCRIBE(UniqueNamedObjectAction)
    .Field("activateMessage", &UniqueNamedObjectAction::activateMessage)
    .Field("deactivateMessage", &UniqueNamedObjectAction::deactivateMessage)
    .Field("objectNameTarget", &UniqueNamedObjectAction::objectNameTarget)
    .Field("childToCreate", &UniqueNamedObjectAction::childToCreate)
    .Field("overrideChildSpawnRotation", &UniqueNamedObjectAction::overrideChildSpawnRotation)
    .Field("childSpawnLocalRotation", &UniqueNamedObjectAction::childSpawnLocalRotation)
    .Field("requireReceiver", &UniqueNamedObjectAction::requireReceiver)
    .Field("messageMode", &UniqueNamedObjectAction::messageMode)
    .Field("requireTarget", &UniqueNamedObjectAction::requireTarget)
    .Field("deactivateOnQuestComplete", &UniqueNamedObjectAction::deactivateOnQuestComplete)
    .Field("deactivateOnQuestCollect", &UniqueNamedObjectAction::deactivateOnQuestCollect)
    .Method("Activate", &UniqueNamedObjectAction::Activate)
    .Method("Deactivate", &UniqueNamedObjectAction::Deactivate);

void SpawnTappyHands::Activate() {
    // With three free copies, number becomes 3 and stays so; a later activation makes three hands
    // again without a new count.
    if (number == CountTheItems)
        number = CountFreeItems();

    // Each hand picks the free item nearest to where it is made.
    const Placement atCamera(Camera::Main()->Owner().Position(), NoRotation,
                             GameLevel::Current()->World()->ItemsContainer);
    for (int i = 0; i < number; ++i) {
        TappyHand* hand = Instantiate(tappyHandPrefab, atCamera);
        // A hand such as DragHand looks for its item by this id in OnStart, so it has to be set
        // before that runs.
        hand->itemIdToAttachTo = targetItemClass->uniqueId;
        hand->removeOnTap = removeOnTap;
        hand->removeIfNoItem = removeIfNoItem;
        hand->SetText(message);
    }
}

int SpawnTappyHands::CountFreeItems() const {
    const WorldManager& world = *GameLevel::Current()->World();
    // An item counts if it has no hand yet and its grid point is among the reachable nodes.
    const auto isFree = [&world](const BaseItemScript* item) {
        return !item->attachedTappyHand && world.ReachableNodes().Contains(item->GetGridPoint());
    };
    return static_cast<int>(std::ranges::count_if(world.GetItemsWithId(targetItemClass->uniqueId, true), isFree));
}

void RemoveTapTips::Activate() {
    for (const BaseItemScript* item : GameLevel::Current()->World()->GetAllItems()) {
        // Only the hand's object is destroyed, not the item; a hand that no item holds is left
        // alone.
        if (item->attachedTappyHand)
            Destroy(item->attachedTappyHand->Owner());
    }
}

void CloseWindows::Activate() {
    AppInterface::UIManager->CloseAllNonOverlayWindows();
}

void FocusUniqueNamedObject::Activate() {
    if (const SceneObject* target = ObjectUniqueName::GetObject(objectName))
        CameraManager::instance->MoveCameraToLocation(target->Position(), FocusSeconds);
    else
        Log::Error("Could not find object {0}", objectName);
}

void UniqueNamedObjectAction::Activate() {
    // The flag is set before the lookup, so an activation that finds no target still counts, and
    // another does nothing until Deactivate has cleared it.
    if (std::exchange(_activated, true))
        return;

    SceneObject* target = ObjectUniqueName::GetObject(objectNameTarget);
    if (!target) {
        if (requireTarget && objectNameTarget != FindButtonName)
            Log::Error("UniqueNamedObjectAction couldn't find target {0}.", objectNameTarget);
        return;
    }
    // Sent before the child is made, so with Downwards the new child does not receive this
    // message.
    Send(activateMessage, *target);
    if (childToCreate)
        CreateChild(*target);
}

void UniqueNamedObjectAction::Deactivate() {
    // Without an earlier Activate there is nothing to undo, and deactivateMessage is not sent.
    if (!std::exchange(_activated, false))
        return;

    // Removed before the target is looked up, so the child goes even if the target can no longer
    // be found. That case is not logged.
    Destroy(_spawnedChild.Get());
    if (SceneObject* target = ObjectUniqueName::GetObject(objectNameTarget))
        Send(deactivateMessage, *target);
}

void UniqueNamedObjectAction::Send(const std::string& message, SceneObject& target) const {
    // The order of the tests matters: an empty message is neither sent nor reported, and
    // requireReceiver decides only whether a message that nothing took is logged, not whether it
    // is sent.
    if (!message.empty() && !target.SendMessage(message, ReachOf(messageMode)) && requireReceiver)
        Log::Error("Nothing on {0} takes the message {1}.", objectNameTarget, message);
}

void UniqueNamedObjectAction::CreateChild(SceneObject& target) {
    // Kept so that Deactivate can destroy it later.
    _spawnedChild = Instantiate(childToCreate, target);
    if (!overrideChildSpawnRotation)
        return;

    // A pointer would turn itself again.
    if (auto* pointer = _spawnedChild->GetComponent<UIPointer>())
        pointer->SetEnabled(false);
    _spawnedChild->SetLocalEulerAngles(childSpawnLocalRotation);
}

// With both quest flags set, disabling and then destroying the component still deactivates once,
// because the first call clears the flag.
void UniqueNamedObjectAction::OnDisabled() {
    if (deactivateOnQuestComplete)
        Deactivate();
}

void UniqueNamedObjectAction::OnDestroyed() {
    if (deactivateOnQuestCollect)
        Deactivate();
}
