#pragma once

#include "engine/animation/tweens/Tween.h"

/// What a `Tween` handle stands for: one change, or a sequence of others.
struct TweenState {
    using Setter = std::function<void(float progress)>;

    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !finished && !killed && target; }
    /// With its delay and all its loops.
    float TotalDuration() const;
    /// Plays forward to that many seconds after its start.
    void PlayTo(float time);

    RefBase target;
    /// Called once, when the delay is over, so that it can read the starting value.
    std::function<Setter()> begin;
    std::vector<Step> steps;
    Action onComplete;
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;

    float elapsed = 0;
    bool finished = false;
    bool killed = false;

private:
    void PlayPassTo(float time);
    void RewindSteps();

    Setter _set;
    int _pass = 0;
};
