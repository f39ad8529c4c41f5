/*
 * Moves a tutorial hand from the item it is attached to towards another item with the same id.
 * OnStart picks both ends once, and OnUpdate then slides the hand until it is tapped away or loses
 * its item.
 */
#include "game/progression/tutorial/DragHand.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/progression/tutorial/NearestItem.h"

DESCRIBE(DragHand)
    .Field("panTime", &DragHand::panTime)
    .Field("trailEffect", &DragHand::trailEffect)
    .Field("trailAnchorPoint", &DragHand::trailAnchorPoint)
    .Field("lerpCurve", &DragHand::lerpCurve);

void DragHand::OnStart() {
    const std::vector<BaseItemScript*> items = GameLevel::Current()->World()->GetItemsWithId(itemIdToAttachTo, true);
    const auto isFree = [](const BaseItemScript& item) { return !item.attachedTappyHand; };
    BaseItemScript* source = NearestItem(items, Owner().LocalPosition(), isFree);
    if (!source) {
        Destroy(Owner());
        return;
    }
    AttachTo(*source);

    // Nearest to the source, not to the hand; without a second copy the hand's own position
    // becomes the goal.
    const auto isTwin = [source](const BaseItemScript& item) { return &item != source; };
    const BaseItemScript* twin = NearestItem(items, source->GetPosition(), isTwin);
    _locationToDragTo = twin ? twin->GetPosition() : Owner().Position();
}

void DragHand::OnUpdate() {
    if (!Attached() || WasTappedAway())
        Destroy(Owner());
    else if (panTime > 0)
        Slide();
}

void DragHand::Slide() {
    if (!_spawnedTrailEffect && trailEffect)
        _spawnedTrailEffect = Instantiate(trailEffect, trailAnchorPoint);

    // Local positions are relative to the parent, so the world position is converted anew each
    // frame.
    const Vector3 end = Owner().Parent()->InverseTransformPoint(_locationToDragTo);
    Owner().SetLocalPosition(Maths::Lerp(Vector3(0), end, lerpCurve.Evaluate(_panCounter / panTime)));

    _panCounter += Time::UnscaledDeltaTime();
    // The pass restarts only when there is a trail to remove, so the next pass can make its own.
    if (_panCounter > panTime && _spawnedTrailEffect) {
        _panCounter = 0;
        Destroy(_spawnedTrailEffect->Owner());
    }
}
