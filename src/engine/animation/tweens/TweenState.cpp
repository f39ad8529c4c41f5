/*
 * Works out what a tween or sequence shows at a given time. PlayTo finds the pass that the time
 * falls in, and PlayPassTo sets the eased value and hands the time on to the steps. Time only runs
 * forward, so steps are rewound before a new pass.
 */
#include "engine/animation/tweens/TweenState.h"

#include "core/maths/Maths.h"

#include <cmath>

// The delay counts once, not for each loop: a delay of 0.5 and 3 loops of 2 seconds give 6.5. A
// count of 0 plays once.
float TweenState::TotalDuration() const {
    if (duration <= 0)
        return delay;
    return loops < 0 ? Maths::Infinity : delay + duration * static_cast<float>(std::max(loops, 1));
}

void TweenState::PlayTo(float time) {
    if (!IsActive() || time < delay)
        return;
    // Emptied before the call and not restored by a rewind, so a looping step sets out from the
    // same value each time.
    if (begin)
        _set = std::exchange(begin, nullptr)();

    // With no duration the end comes as soon as the delay is over, so the division below is not
    // reached.
    const bool atEnd = time >= TotalDuration();
    const int lastPass = std::max(loops, 1) - 1;
    const int passed = atEnd ? lastPass : Maths::TruncateToInt((time - delay) / duration);
    // Rounding can take a time just short of the end for the start of a pass after the last.
    const int pass = loops < 0 ? passed : std::min(passed, lastPass);
    // The old pass is played to its end first, so that its last values are set and its remaining
    // callbacks run.
    if (pass > _pass) {
        PlayPassTo(Maths::Infinity);
        RewindSteps();
        _pass = pass;
    }
    const float passStart = pass == 0 ? delay : delay + duration * static_cast<float>(pass);
    PlayPassTo(atEnd ? Maths::Infinity : std::max(time - passStart, 0.0f)); // NOLINT(bugprone-narrowing-conversions)

    if (!atEnd || !IsActive())
        return;
    finished = true;
    if (onComplete)
        onComplete();
}

void TweenState::PlayPassTo(float time) {
    if (_set && IsActive()) {
        const float progress = time >= duration ? 1 : time / duration;
        // On pass 1, a progress of 0.25 is shown as 0.75.
        const bool backwards = loopType == LoopType::Yoyo && _pass % 2 == 1;
        _set(Eased(ease, backwards ? 1 - progress : progress));
    }
    // By index, because a callback may append to its own sequence.
    for (size_t i = 0; i < steps.size() && IsActive(); ++i)
        steps[i].tween->PlayTo(time - steps[i].start);
}

void TweenState::RewindSteps() {
    for (const Step& step : steps) {
        step.tween->finished = false;
        step.tween->_pass = 0;
        step.tween->RewindSteps();
    }
}
