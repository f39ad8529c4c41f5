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

    /// Seconds it waits after starting before it moves.
    float delay = 0;
    /// Seconds that one play takes, over which the keys' 0 to 1 is stretched.
    float duration = 0.25f;
    /// How many times it plays; -1 for ever.
    int loops = 1;
    /// What a further loop does: plays again from the start, or runs back the other way.
    LoopType loopType = LoopType::Restart;
    /// Plays from the first key whenever the object is switched on, and stops when it is switched off.
    bool playOnEnable = false;
    /// Interface animations go on while the game's time stands still.
    bool unscaledTime = true;
    /// Calls made once it has played all its loops; never for one that loops for ever or is stopped.
    ActionList onComplete;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show(float progress);

    std::optional<AnimatedProperty> _property;
    Tween _tween;
};
