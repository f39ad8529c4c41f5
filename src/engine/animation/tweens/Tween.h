#pragma once

#include "core/maths/Vectors.h"
#include "core/object/Event.h"
#include "engine/animation/curves/Ease.h"

class SceneObject;
struct TweenState;

/// What a tween that plays more than once does at the end of each play.
enum class LoopType {
    /// Each loop plays from the start again.
    Restart,
    /// Every other loop plays backwards, so it swings to and fro.
    Yoyo,
};

/// A handle on a change that plays by itself and ends with its target. The handle need not be kept, and one that is
/// empty or whose tween is over does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all. A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Plays on while the game's time stands still.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Not called if the tween is killed.
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    /// Stops it where it is.
    void Kill() const;

protected:
    friend class TweenSequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens, pauses and callbacks, one after another. Set a tween up in full before it is added.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    TweenSequence Append(const Tween& tween) const;
    /// Plays alongside the step that was appended last.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Action action) const;
};

/// Starts tweens. Those that take only an end value set out from wherever the target is once their delay is over.
namespace Tweens {

Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Move(SceneObject& target, Vector3 position, float seconds);
Tween LocalMove(SceneObject& target, Vector3 localPosition, float seconds);
Tween Scale(SceneObject& target, Vector3 localScale, float seconds);
/// The short way round.
Tween Rotate(SceneObject& target, Vector3 localEulerAngles, float seconds);
/// Along a smooth line through points in the world.
Tween Path(SceneObject& target, std::vector<Vector3> waypoints, float seconds);
TweenSequence Sequence(const Object& target);

/// Kills every tween and sequence that was started for `target`.
void Kill(const Object& target);

/// One frame.
void Advance();

} // namespace Tweens
