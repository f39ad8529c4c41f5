/*
 * Makes tweens and advances them. Start puts the state of a tween into `playing`, which keeps it
 * alive, while a Tween is only a weak handle whose calls do nothing once the state is gone. Adding
 * a tween to a sequence moves its state from the list into the steps of the sequence. Advance adds
 * the passed time to each state in the list, plays it, and drops those no longer active.
 */
#include "engine/animation/tweens/Tween.h"

#include "core/maths/Maths.h"
#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "engine/animation/curves/SplinePath.h"
#include "engine/animation/tweens/TweenState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

DESCRIBE_ENUM(LoopType, Restart, Yoyo);

namespace {

using TweenList = std::vector<std::shared_ptr<TweenState>>;
GameStatic<TweenList> playing;

std::shared_ptr<TweenState> Start(const Object& target, float seconds, std::function<TweenState::Setter()> begin) {
    auto tween = std::make_shared<TweenState>();
    tween->target = RefBase(&target);
    // A negative or NaN duration becomes 0.
    tween->duration = seconds > 0 ? seconds : 0;
    tween->begin = std::move(begin);
    playing.push_back(tween);
    return tween;
}

Tween StartVector(SceneObject& target, Vector3 (SceneObject::*get)() const, void (SceneObject::*set)(Vector3),
                  Vector3 to, float seconds) {
    // The outer function reads the starting value when it is called, not when the tween is made,
    // so a tween that waits can start from where the object is by then. The target is held by
    // plain reference, so neither function may run after it is destroyed.
    return Tween(Start(target, seconds, [&target, get, set, to] {
        return [&target, set, from = (target.*get)(), to](float t) { (target.*set)(glm::mix(from, to, t)); };
    }));
}

template <class T>
void Set(const std::weak_ptr<TweenState>& handle, T TweenState::*member, T value) {
    if (const auto tween = handle.lock())
        (*tween).*member = std::move(value);
}

void Insert(TweenState& sequence, float start, const std::shared_ptr<TweenState>& tween) {
    // Left in the list, the tween would also be advanced on its own. `tween` must not refer to an
    // element of the list, which this erases; the callers pass a pointer of their own.
    std::erase(playing, tween);
    sequence.steps.push_back({start, tween});
    // The length is read once, here, so whatever bears on it has to be set before the tween is
    // added. A tween of 3 seconds put at 1 stretches a sequence of 2 seconds to 4, and one of half
    // a second leaves it at 2.
    sequence.duration = std::max(sequence.duration, start + tween->TotalDuration());
}

void KillIfFor(TweenState& tween, const Object& target) {
    // Steps are not in `playing` and may have another target than their sequence, so they are
    // searched even if the sequence itself does not match. A mark set earlier stays.
    tween.killed |= tween.target.Target() == &target;
    for (const TweenState::Step& step : tween.steps)
        KillIfFor(*step.tween, target);
}

} // namespace

// The setters change the shared state and not the handle, so they are const and return a copy for
// chaining.
Tween Tween::SetEase(Ease ease) const {
    Set(_state, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Set(_state, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    Set(_state, &TweenState::loops, count);
    Set(_state, &TweenState::loopType, type);
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    Set(_state, &TweenState::unscaled, unscaled);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    Set(_state, &TweenState::onComplete, std::move(action));
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = _state.lock();
    return tween && tween->IsActive();
}

// Only marks the tween; taking it out of the list is left to Advance.
void Tween::Kill() const {
    Set(_state, &TweenState::killed, true);
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    const auto sequence = _state.lock(), step = tween._state.lock();
    // The new step starts when the longest of the steps so far ends, which need not be the one
    // added last.
    if (sequence && step)
        Insert(*sequence, sequence->duration, step);
    return *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    const auto sequence = _state.lock(), step = tween._state.lock();
    // Starts together with the step added last. After appending 2 seconds and then 1 second, a
    // joined tween starts at 2, and if it takes 3 seconds the sequence lasts 5.
    if (sequence && step)
        Insert(*sequence, sequence->steps.empty() ? 0 : sequence->steps.back().start, step);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    const auto sequence = _state.lock();
    if (!sequence || !sequence->target)
        return *this;
    // A tween with nothing to set only takes up time. Start's entry in `playing` keeps it alive
    // until Append has moved it into the sequence.
    return Append(Tween(Start(*sequence->target.Target(), seconds, nullptr)));
}

TweenSequence TweenSequence::AppendCallback(Action action) const {
    const auto sequence = _state.lock();
    if (!sequence || !sequence->target)
        return *this;
    // The action hangs on a step of no duration, placed at the present end of the sequence.
    return Append(Tween(Start(*sequence->target.Target(), 0, nullptr)).OnComplete(std::move(action)));
}

Tween Tweens::Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Tween(Start(target, seconds, [from, to, set = std::move(set)] {
        // `t` is not clamped: from 0 to 10, a `t` of 1.1 gives 11.
        return [from, to, set](float t) { set(std::lerp(from, to, t)); };
    }));
}

Tween Tweens::Move(SceneObject& target, Vector3 position, float seconds) {
    return StartVector(target, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween Tweens::LocalMove(SceneObject& target, Vector3 localPosition, float seconds) {
    return StartVector(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween Tweens::Scale(SceneObject& target, Vector3 localScale, float seconds) {
    return StartVector(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale, seconds);
}

Tween Tweens::Rotate(SceneObject& target, Vector3 localEulerAngles, float seconds) {
    // The target angles become a rotation at once, and slerp takes the short way: from no
    // rotation, 270 degrees about an axis turns 90 the other way, and 360 does not turn at all.
    return Tween(Start(target, seconds, [&target, to = Maths::Euler(localEulerAngles)] {
        return
            [&target, from = target.LocalRotation(), to](float t) { target.SetLocalRotation(glm::slerp(from, to, t)); };
    }));
}

Tween Tweens::Path(SceneObject& target, std::vector<Vector3> waypoints, float seconds) {
    return Tween(Start(target, seconds, [&target, points = std::move(waypoints)]() mutable {
        // The path begins where the object is when this is called. The points are then moved into
        // the path, so this function can serve only one call.
        points.insert(points.begin(), target.Position());
        return [&target, path = SplinePath(std::move(points))](float t) { target.SetPosition(path.PointAt(t)); };
    }));
}

TweenSequence Tweens::Sequence(const Object& target) {
    // A sequence starts with no duration and grows as Insert adds steps.
    return TweenSequence(Start(target, 0, nullptr));
}

void Tweens::Kill(const Object& target) {
    for (const auto& tween : playing)
        KillIfFor(*tween, target);
}

void Tweens::Advance() {
    // Goes through a copy, because callbacks may start tweens or add them to sequences, which
    // changes the list. A tween started meanwhile is first advanced in the next call.
    for (const auto& tween : TweenList(playing)) {
        tween->elapsed += tween->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // Stays true if PlayTo throws, since the line that clears it is then skipped.
        bool failed = true;
        RunGuarded([&] {
            tween->PlayTo(tween->elapsed);
            failed = false;
        });
        // It would only fail again in every frame.
        tween->killed |= failed;
    }
    std::erase_if(playing, [](const auto& tween) { return !tween->IsActive(); });
}
