/*
 * Places two cloud layers by the number of shadow objects, slides them on request, and switches
 * the pulsing of clearable land on and off. CloudMonitor counts the shadows in one update and
 * places the layers in a later one, once only. CloudFlash goes from the level's blockers up to the
 * land above them.
 */
#include "game/board/land/Clouds.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "game/board/land/AreaBlocker.h"
#include "game/board/land/TapToClear.h"
#include "game/board/level/GameLevel.h"

DESCRIBE(CloudMonitor)
    .Field("zClouds", &CloudMonitor::zClouds, FieldFlags::Required)
    .Field("xClouds", &CloudMonitor::xClouds, FieldFlags::Required)
    .Field("shadowContainer", &CloudMonitor::shadowContainer, FieldFlags::Required)
    .Field("cloudMoveAmount", &CloudMonitor::cloudMoveAmount)
    .Field("cloudMoveTime", &CloudMonitor::cloudMoveTime)
    .Method("MoveXClouds", &CloudMonitor::MoveXClouds)
    .Method("MoveZClouds", &CloudMonitor::MoveZClouds);

DESCRIBE(CloudFlash).Method("Activate", &CloudFlash::Activate).Method("Deactivate", &CloudFlash::Deactivate);

namespace {

// Only exact counts give one or two steps: 1900 gives 1 and 1872 gives 2. Anything below 1872
// gives 3, and any other count gives 0.
float StepsFor(int shadedCells) {
    // What is left in shade on the default grid once one and two pieces of land are open.
    constexpr int AfterFirstPiece = 1900;
    constexpr int AfterSecondPiece = 1872;
    if (shadedCells <= AfterSecondPiece)
        return shadedCells == AfterSecondPiece ? 2 : 3;
    return shadedCells == AfterFirstPiece ? 1 : 0;
}

TapToClear* LandOf(const AreaBlocker* blocker) {
    return blocker ? blocker->GetComponentInParent<TapToClear>() : nullptr;
}

} // namespace

void CloudMonitor::OnUpdate() {
    // While the container has no children the count stays 0, and the placing waits.
    if (_shadowCount == 0) {
        _shadowCount = shadowContainer->ChildCount();
    } else if (!std::exchange(_hasSetCloudInitial, true)) {
        // Two steps of 2 units put each layer 4 units from the origin along its axis, wherever it
        // stood before.
        const float distance = StepsFor(_shadowCount) * cloudMoveAmount;
        xClouds->SetPosition(RightAxis * distance);
        zClouds->SetPosition(ForwardAxis * distance);
    }
}

Routine CloudMonitor::Slide(Ref<SceneObject> layer, Vector3 direction) {
    const Vector3 start = layer->Position();
    const Vector3 target = start + direction * cloudMoveAmount;
    // A time of zero skips the loop, and with it the division, and the layer goes straight to its
    // target.
    for (float elapsed = 0; elapsed < cloudMoveTime;) {
        co_await NextFixedStep();
        elapsed += Time::FixedDeltaTime;
        layer->SetPosition(Maths::Lerp(start, target, elapsed / cloudMoveTime));
    }
    layer->SetPosition(target);
}

void CloudFlash::Activate() {
    for (const Ref<AreaBlocker>& blocker : GameLevel::Current()->Blockers()) {
        if (TapToClear* land = LandOf(blocker); land && blocker->IsActiveAndEnabled() && land->CanDestroy())
            land->enableScaling = true;
    }
}

// Makes no check on whether the land can be cleared, so land that has changed since Activate stops
// too.
void CloudFlash::Deactivate() {
    for (const Ref<AreaBlocker>& blocker : GameLevel::Current()->Blockers()) {
        if (TapToClear* land = LandOf(blocker))
            land->enableScaling = false;
    }
}
