/*
 * Moves a projectile along an arc to the point given to Initialize, then creates an effect and
 * destroys the projectile's object.
 */
#include "game/board/land/ClusterCompanions.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(SetClusterLocked);
DESCRIBE(NextClusterUI);

DESCRIBE(UnlockProjectile)
    .Field("travelTime", &UnlockProjectile::travelTime)
    .Field("maxHeight", &UnlockProjectile::maxHeight)
    .Field("yCurve", &UnlockProjectile::yCurve)
    .Field("hitVFX", &UnlockProjectile::hitVFX, FieldFlags::Required)
    .Method("Initialize", &UnlockProjectile::Initialize);

// The start is read here, so the object must already stand where the flight begins.
void UnlockProjectile::Initialize(Vector3 target) {
    _start = Owner().Position();
    _target = target;
}

void UnlockProjectile::OnUpdate() {
    _elapsed += Time::DeltaTime();
    // With 0.75 seconds of travel, 0.375 seconds give a progress of 0.5.
    const float progress = _elapsed / travelTime;
    Owner().SetPosition(Maths::Lerp(_start, _target, progress) + UpAxis * yCurve.Evaluate(progress) * maxHeight);
    if (_elapsed < travelTime)
        return;

    Instantiate(hitVFX, Owner().Position());
    Destroy(Owner());
}
