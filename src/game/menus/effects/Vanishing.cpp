/*
 * Fades objects out or destroys them, after a time or on arrival at a place. The classes work
 * independently, each on its own object.
 */
#include "game/menus/effects/Vanishing.h"

#include "core/reflection/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Time.h"

DESCRIBE(FadeOverTime).Field("fadeTime", &FadeOverTime::fadeTime);

DESCRIBE(DestroyAfterReachingLocation).Field("targetPosition", &DestroyAfterReachingLocation::targetPosition);

DESCRIBE(DestroySelfAfterSeconds).Field("lifetime", &DestroySelfAfterSeconds::lifetime);

DESCRIBE(DieAfterTime).Field("lifetime", &DieAfterTime::lifetime);

void FadeOverTime::OnStart() {
    // Opacity 0.8 over 2 seconds gives 0.4 a second; the fallback to 1 avoids dividing by zero.
    _fadePerSecond = RequireComponent<Renderer>().OwnMaterial().color.a / (fadeTime > 0 ? fadeTime : 1);
}

void FadeOverTime::OnUpdate() {
    RequireComponent<Renderer>().OwnMaterial().color.a -= _fadePerSecond * Time::DeltaTime();
}

void DestroyAfterReachingLocation::OnUpdate() {
    // A moving object seldom lands exactly on the target, so coming within 0.1 counts as arrival.
    constexpr float Reach = 0.1f;
    if (glm::distance(Owner().Position(), targetPosition) <= Reach)
        Destroy(Owner());
}

void DestroySelfAfterSeconds::OnUpdate() {
    lifetime -= Time::DeltaTime();
    if (lifetime <= 0)
        Destroy(Owner());
}

void DieAfterTime::OnCreated() {
    CallAfter(lifetime, [this] { Destroy(Owner()); });
}
