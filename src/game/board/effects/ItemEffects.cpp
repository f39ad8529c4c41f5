/*
 * Small behaviours attached to objects on the board: pulsing items of one kind, growing an object
 * as it appears, and choosing a model to match the land. They share no state. Pulsing is started
 * and stopped from outside, growth runs by itself from creation until its component removes
 * itself, and the model is chosen once at start.
 */
#include "game/board/effects/ItemEffects.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/land/UnlockArea.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"

DESCRIBE(PulseItem)
    .Field("itemToPulse", &PulseItem::itemToPulse, FieldFlags::Required)
    .Method("Activate", &PulseItem::Activate)
    .Method("Deactivate", &PulseItem::Deactivate);

DESCRIBE(SpawnObjectScale)
    .Field("animationTime", &SpawnObjectScale::animationTime)
    .Field("bounceBackTime", &SpawnObjectScale::bounceBackTime);

DESCRIBE(UseGroundModelIndex).Field("models", &UseGroundModelIndex::models);

namespace {

constexpr float OvershootScale = 1.2f;

} // namespace

void PulseItem::Activate() {
    _pulsingItems.clear();
    for (BaseItemScript* item : GameLevel::Current()->World()->GetItemsWithId(itemToPulse->uniqueId, true)) {
        item->Renderer()->StartPulsing();
        _pulsingItems.emplace_back(item);
    }
}

void PulseItem::Deactivate() {
    // An item may have gone since Activate, for example merged away, which leaves its reference
    // empty.
    for (const Ref<BaseItemScript>& item : _pulsingItems) {
        if (item)
            item->Renderer()->StopScaleAnimation();
    }
}

// The object's own scale is kept as the target, then set to zero so that it is not seen at full
// size before the first update.
void SpawnObjectScale::OnCreated() {
    _initialScale = Owner().LocalScale();
    Owner().SetLocalScale({});
}

void SpawnObjectScale::OnUpdate() {
    // With the defaults, growth lasts 0.85 s: at 0.425 s the scale is 0.6, at 0.85 s it is 1.2,
    // and halfway through settling it is 1.1. Past the end the scale stays 1, so the object
    // finishes at exactly its initial size.
    const float growTime = animationTime - bounceBackTime;
    float scale = 1;
    if (_counter < growTime)
        scale = OvershootScale * _counter / growTime;
    else if (_counter < animationTime)
        scale = Maths::Lerp(OvershootScale, 1.0f, (_counter - growTime) / bounceBackTime);
    else
        Destroy(this);

    Owner().SetLocalScale(_initialScale * scale);
    _counter += Time::DeltaTime();
}

void UseGroundModelIndex::OnStart() {
    const Vector2Int cell = RequireComponent<BaseItemScript>().GetGridPoint();
    const UnlockArea* area = GameLevel::Current()->Ground()->GetOwningArea(cell);
    const int count = static_cast<int>(models.size());
    const int shown = Maths::Clamp(area ? area->modelIndex : 0, 0, count - 1);
    for (int index = 0; index < count; ++index)
        models[index]->SetActive(index == shown);
}
