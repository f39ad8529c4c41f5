/*
 * Glides a reward cell to a point while its images fade, then destroys the cell.
 */
#include "game/menus/rewards/RewardItemInfoCell.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"

DESCRIBE(RewardItemInfoCell)
    .Field("background", &RewardItemInfoCell::background)
    .Field("icon", &RewardItemInfoCell::icon);

void RewardItemInfoCell::LerpToPositionAndFadeOut(float x, float y, float totalTime) {
    // An earlier glide has to stop, or both would move the cell and the first to end would destroy
    // it.
    _glide.Stop();
    _glide = StartRoutine(Glide({x, y, 0}, totalTime));
}

Routine RewardItemInfoCell::Glide(Vector3 targetPosition, float animationTime) {
    const Vector3 initialPosition = Owner().Position();
    // With a time of zero the loop is skipped, so nothing is divided by zero and the cell is
    // destroyed without moving.
    for (float timer = 0; timer < animationTime; timer += Time::DeltaTime()) {
        const float progress = timer / animationTime;
        Owner().SetPosition(Maths::Lerp(initialPosition, targetPosition, progress));
        icon->color.a *= 1 - progress;
        background->color.a *= 1 - progress;
        co_await NextFrame();
    }
    Destroy(Owner());
}
