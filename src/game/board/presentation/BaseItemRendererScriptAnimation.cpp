/*
 * Animates the model container's scale, colour and position over time while the item keeps its
 * place. Bounce and Pulse share the handle _scaleAnimation, so that one scale animation runs at a
 * time, and each leaves the scale at 1 when it ends. The moves are routines that wait out a delay,
 * set the walking flag, carry the container from point to point and, if asked, put it back on the
 * item. The functions ending in OverTime only prepare the arguments and start such a routine.
 */
#include "game/board/presentation/BaseItemRendererScript.h"

#include "core/maths/Maths.h"
#include "engine/animation/Animator.h"
#include "engine/animation/curves/Ease.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GridUtil.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/StoredItemManager.h"

namespace {

struct ScalePhase {
    Ease ease;
    float from;
    float to;
    float seconds;
};

// Each phase begins at the scale where the one before it ended, so there is no jump: 1 to 0.6 in
// 0.15 seconds, then back to 1 in 0.25. OutBack swings a little past its goal before it settles.
constexpr ScalePhase BouncePhases[] = {{Ease::InCubic, 1, 0.6f, 0.15f}, {Ease::OutBack, 0.6f, 1, 0.25f}};
constexpr float DamageFlashSeconds = 0.15f;

} // namespace

// Scale

void BaseItemRendererScript::SetModelScale(float scale) {
    RenderQuadsContainer->SetLocalScale(Vector3(scale));
}

void BaseItemRendererScript::AnimateBounce() {
    if (!_scaleAnimation)
        _scaleAnimation = StartRoutine(Bounce());
}

Routine BaseItemRendererScript::Bounce() {
    for (const ScalePhase& phase : BouncePhases) {
        for (float time = 0; time < phase.seconds; time += Time::FixedDeltaTime) {
            SetModelScale(Eased(phase.ease, phase.from, phase.to, time / phase.seconds));
            co_await NextFixedStep();
        }
    }
    // The loops stop before the share reaches 1. With a fixed step of 0.02 the first phase is last
    // read at 0.14 of 0.15 seconds, so the final scale has to be set outright.
    SetModelScale(1);
}

// The old routine is stopped first; otherwise two of them would write the scale by turns.
void BaseItemRendererScript::StartPulsing(float time) {
    StopScaleAnimation();
    _scaleAnimation = StartRoutine(Pulse(time));
}

// A negative time keeps the loop going until StopScaleAnimation ends it, and a time of 0 makes no
// pass at all.
Routine BaseItemRendererScript::Pulse(float time) {
    // The curve is read at the game's own time, so that everything pulses in step.
    for (const float start = Time::Now(); time < 0 || Time::Now() - start < time;) {
        SetModelScale(AppInterface::StoredItemManager->storableScaleCurve.Evaluate(Time::Now()));
        co_await NextFrame();
    }
    SetModelScale(1);
}

void BaseItemRendererScript::StopScaleAnimation() {
    _scaleAnimation.Stop();
    // A stopped routine does not reach its own last line, which would have restored the scale.
    SetModelScale(1);
}

void BaseItemRendererScript::DamageFlash() {
    const auto paint = [this](Color color) {
        for (const Tint& tint : _tints)
            tint.material->color = color;
    };
    paint(damageFlashColor);
    // The callback outlives this call, so it takes its own copy of paint.
    CallAfter(DamageFlashSeconds, [paint] { paint(Color::White); });
}

// Moves

void BaseItemRendererScript::SetWalking(bool walking) {
    if (animator && !walkAnimationName.empty())
        animator->SetBool(walkAnimationName, walking);
}

// Only the turn about the vertical is kept, so a sloping direction does not tilt the model. It
// goes through SetModelRotation, so the new facing is saved too.
void BaseItemRendererScript::Face(Vector3 direction) {
    SetModelRotation(Maths::EulerAngles(Maths::LookRotation(direction)).y);
}

Routine BaseItemRendererScript::LerpViewBetweenPoints(Vector3 from, Vector3 to, float time, bool revertAfter,
                                                      bool faceDirection, float delay, bool visibility) {
    // Hidden before the wait begins, so that the model is out of sight for the whole delay.
    if (visibility)
        SetVisible(false);
    co_await WaitSeconds(delay);

    // Moved before it is made visible, so that it does not flash up at its old place.
    RenderQuadsContainer->SetPosition(from);
    if (visibility)
        SetVisible(true);
    SetWalking(true);
    if (faceDirection)
        Face(to - from);

    for (float elapsed = 0; elapsed < time; elapsed += Time::FixedDeltaTime) {
        RenderQuadsContainer->SetPosition(Maths::Lerp(from, to, elapsed / time));
        co_await NextFixedStep();
    }

    // The turn is reset only if this move has changed it.
    if (revertAfter)
        ResetRenderQuadsPosition(faceDirection);
    SetWalking(false);
}

void BaseItemRendererScript::LerpViewBetweenPointsOverTime(Vector3 from, Vector3 to, float time, bool revertAfter,
                                                           bool faceDirection, float delay, bool visibility) {
    StartRoutine(LerpViewBetweenPoints(from, to, time, revertAfter, faceDirection, delay, visibility));
}

void BaseItemRendererScript::LerpViewToPointOverTime(Vector3 to, float time, bool revertPosition, bool faceDirection,
                                                     float delay, bool visibility) {
    const Vector3 from = BaseItem()->GetPosition();
    // Without a delay the model is put at the start at once, not when the routine gets to it. With
    // one it stays where it is until the wait is over.
    if (delay <= 0)
        RenderQuadsContainer->SetPosition(from);
    LerpViewBetweenPointsOverTime(from, to, time, revertPosition, faceDirection, delay, visibility);
}

void BaseItemRendererScript::LerpViewFromPointOverTime(Vector3 from, float time, bool faceDirection, float delay,
                                                       bool visibility) {
    if (delay <= 0)
        RenderQuadsContainer->SetPosition(from);
    // The goal is read now, but the revert at the end reads the item's position afresh, so the
    // model lands on the item even if that has moved meanwhile.
    LerpViewBetweenPointsOverTime(from, BaseItem()->GetPosition(), time, true, faceDirection, delay, visibility);
}

void BaseItemRendererScript::LerpViewAlongPathOverTime(std::vector<Vector2Int> path, float time, bool revertPosition,
                                                       bool faceDirection, float delay, bool visibility) {
    // Fewer than two cells make no step. One cell would also divide by zero below, and an empty
    // path would wrap the unsigned subtraction.
    if (path.size() < 2)
        return;
    // Shares the time equally among the steps: 5 cells in 2 seconds make 4 steps of 0.5 seconds.
    // The size is read here, before the path is moved away.
    const float timePerStep = time / static_cast<float>(path.size() - 1);
    StartRoutine(WalkPath(std::move(path), timePerStep, revertPosition, faceDirection, delay, visibility));
}

// Takes the path by value, since the routine goes on after its caller has returned.
Routine BaseItemRendererScript::WalkPath(std::vector<Vector2Int> path, float timePerStep, bool revertPosition,
                                         bool faceDirection, float delay, bool visibility) {
    if (visibility)
        SetVisible(false);
    co_await WaitSeconds(delay);

    if (visibility)
        SetVisible(true);
    SetWalking(true);
    for (std::size_t step = 1; step < path.size(); ++step) {
        const Vector3 from = GridUtil::ToCenter(path[step - 1]);
        const Vector3 to = GridUtil::ToCenter(path[step]);
        if (faceDirection)
            Face(to - from);
        for (const float start = Time::Now(); Time::Now() < start + timePerStep;) {
            RenderQuadsContainer->SetPosition(Maths::Lerp(from, to, (Time::Now() - start) / timePerStep));
            co_await NextFrame();
        }
        // Frames rarely fall exactly on the end of a step, so the cell's centre is set outright
        // before the next step starts.
        RenderQuadsContainer->SetPosition(to);
    }

    if (revertPosition)
        ResetRenderQuadsPosition(true);
    SetWalking(false);
}

void BaseItemRendererScript::TugViewTowardsItem(const BaseItemScript& targetItem) {
    const Vector3 home = BaseItem()->GetPosition();
    const Vector3 goal = home + Maths::Normalized(targetItem.GetPosition() - home) * TugDistance;
    RenderQuadsContainer->SetPosition(
        Maths::MoveTowards(RenderQuadsContainer->Position(), goal, TugSpeed * Time::DeltaTime()));
}

void BaseItemRendererScript::ResetRenderQuadsPosition(bool resetRotation) {
    RenderQuadsContainer->SetPosition(BaseItem()->GetPosition());
    if (resetRotation)
        SetModelRotation(0);
}
