/*
 * Hangs a hand on a board item and makes its arrow swell and shrink until the hand has to go.
 * OnStart looks for the item once, AttachTo ties hand and item to each other, and OnUpdate first
 * decides whether to remove the hand and only then pulses it.
 */
#include "game/progression/tutorial/TappyHand.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/render/WorldText.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/progression/tutorial/NearestItem.h"

DESCRIBE(TappyHand)
    .Field("itemIdToAttachTo", &TappyHand::itemIdToAttachTo)
    .Field("arrowToPulse", &TappyHand::arrowToPulse)
    .Field("pulseSpeed", &TappyHand::pulseSpeed)
    .Field("pulseScaleAmount", &TappyHand::pulseScaleAmount)
    .Field("removeOnTap", &TappyHand::removeOnTap)
    .Field("removeIfNoItem", &TappyHand::removeIfNoItem)
    .Field("textObject", &TappyHand::textObject)
    .Method("SetText", &TappyHand::SetText);

void TappyHand::SetText(const std::string& text) {
    if (textObject)
        textObject->text = text;
}

void TappyHand::OnStart() {
    _pulseScaleBase = arrowToPulse->LocalScale().x;
    if (itemIdToAttachTo < 0)
        return;

    // Passing over items that already have a hand keeps two hands from picking the same one.
    const auto isFree = [](const BaseItemScript& item) { return !item.attachedTappyHand && !item.IsItemShaded(); };
    const std::vector<BaseItemScript*> items = GameLevel::Current()->World()->GetItemsWithId(itemIdToAttachTo, true);
    if (BaseItemScript* item = NearestItem(items, Owner().LocalPosition(), isFree))
        AttachTo(*item);
    else if (removeIfNoItem)
        Destroy(Owner());
}

void TappyHand::AttachTo(BaseItemScript& item) {
    _attached = item;
    Owner().SetParent(&item.TappyHandAnchor(), SceneObject::Keep::Local);
    Owner().SetLocalPosition({});
    item.SetTappyHand(this);
}

bool TappyHand::WasTappedAway() const {
    const Ref<GameLevel>& level = GameLevel::Current();
    return removeOnTap && _attached && level && level->World()->selectedItem == _attached;
}

void TappyHand::OnUpdate() {
    // A hand with a negative id survives its first update only if removeIfNoItem is off or a
    // subclass has attached it.
    if ((!_attached && removeIfNoItem) || WasTappedAway()) {
        Destroy(Owner());
        return;
    }
    // With a base of 2, an amount of 1.15 and a swell of 0.5, the scale is 2 * 1.075 = 2.15 on
    // each axis.
    if (const std::optional<float> swell = _pulse.Advance(pulseSpeed))
        arrowToPulse->SetLocalScale(Vector3(_pulseScaleBase * Maths::Lerp(1, pulseScaleAmount, *swell)));
}
