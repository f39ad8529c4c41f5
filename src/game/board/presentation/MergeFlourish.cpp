/*
 * Answers each announced merge with a routine of its own, so that merges close together each get
 * their effect, MergeSeconds later and at their own point.
 */
#include "game/board/presentation/MergeFlourish.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"

DESCRIBE(MergeFlourish).Field("effectTemplate", &MergeFlourish::effectTemplate, FieldFlags::Required);

void MergeFlourish::OnCreated() {
    BaseItemScript::ItemsMerged.Subscribe(
        this, [this](BaseItemScript&, BaseItemScript&, int, Vector3 point) { StartRoutine(Burst(point)); });
}

Routine MergeFlourish::Burst(Vector3 point) {
    co_await WaitSeconds(BaseItemScript::MergeSeconds);
    Instantiate(effectTemplate, point);
}
