#pragma once

#include "engine/animation/clips/AnimatedProperty.h"
#include "engine/animation/clips/AnimationTrack.h"
#include "engine/animation/tweens/Tween.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

/// A tween that a designer set up: one track, whose key times run from 0 to 1 and are stretched over `duration`.
/// In content: `{"property": "scale", "keys": "0: 0.8, 1: 1 OutBack", "duration": 0.25, "playOnEnable": true}`.
class TweenAnimation : public Component, public AnimationTrack {
public:
    /// Shows the first key at once and plays from there, after `delay`.
    void Restart();
    /// Stops it where it is.
    void Stop() { _tween.Kill(); }
    bool IsPlaying() const { return _tween.IsActive(); }

    float delay = 0;
    float duration = 0.25f;
    /// How many times it plays; -1 for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool playOnEnable = false;
    /// Interface animations go on while the game's time stands still.
    bool unscaledTime = true;
    ActionList onComplete;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show(float progress);

    std::optional<AnimatedProperty> _property;
    Tween _tween;
};
