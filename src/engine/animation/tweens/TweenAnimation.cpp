/*
 * Plays a keyed track on one property through a tween that runs from 0 to 1. Restart replaces the
 * running tween, and Show turns its progress into a value and sets it. Show needs the property
 * that Restart creates, so Restart has to come first.
 */
#include "engine/animation/tweens/TweenAnimation.h"

#include "core/reflection/Describe.h"

DESCRIBE(TweenAnimation)
    .Field("delay", &TweenAnimation::delay)
    .Field("duration", &TweenAnimation::duration)
    .Field("loops", &TweenAnimation::loops)
    .Field("loopType", &TweenAnimation::loopType)
    .Field("playOnEnable", &TweenAnimation::playOnEnable)
    .Field("unscaledTime", &TweenAnimation::unscaledTime)
    .Field("onComplete", &TweenAnimation::onComplete)
    .Method("Restart", &TweenAnimation::Restart)
    .Method("Stop", &TweenAnimation::Stop);

void TweenAnimation::Restart() {
    Stop();
    if (!_property)
        _property.emplace(Owner(), *this);

    _tween = Tweens::Value(*this, 0, 1, duration, [this](float progress) { Show(progress); })
                 .SetEase(Ease::Linear)
                 .SetDelay(delay)
                 .SetLoops(loops, loopType)
                 .SetUnscaled(unscaledTime)
                 .OnComplete([this] { onComplete.Invoke(); });
    // The tween sets nothing until its delay is over, so without this the first key would not show
    // during the wait.
    Show(0);
}

void TweenAnimation::OnEnabled() {
    if (playOnEnable)
        Restart();
}

void TweenAnimation::OnDisabled() {
    // One that will not start again runs on, rather than leave its object half way.
    if (playOnEnable)
        Stop();
}

void TweenAnimation::Show(float progress) {
    _property->Set(ValueAt(progress, _property->Rest()));
}
