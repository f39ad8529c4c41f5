/*
 * Advances one shared clock and answers the Time functions from it. BeginFrame comes first in a
 * frame, then NextFixedStep until it gives false; until then DeltaTime and Now speak for the fixed
 * step.
 */
#include "engine/scene/Time.h"

#include "core/object/GameStatic.h"
#include "engine/scene/FrameClock.h"

#include <algorithm>

namespace {

/// A longer frame counts as this long, so that a hitch does not make everything jump.
constexpr float LongestFrameSeconds = 1.0f / 3;

GameStatic<FrameClock> frameClock;

} // namespace

FrameClock& FrameClock::Current() {
    return frameClock;
}

void FrameClock::BeginFrame(float seconds) {
    ++frame;
    unscaledDelta = seconds;
    // A frame of 0.5 s at scale 2 counts as 1/3 * 2, about 0.67 s, while the unscaled total takes
    // the full 0.5.
    delta = std::min(seconds, LongestFrameSeconds) * scale;
    unscaledNow += unscaledDelta;
    now += delta;
}

bool FrameClock::NextFixedStep() {
    // With now at 0.05 and fixedNow at 0, steps end at 0.02 and 0.04; the rest waits for later
    // frames.
    inFixedStep = fixedNow + Time::FixedDeltaTime <= now;
    if (inFixedStep)
        fixedNow += Time::FixedDeltaTime;
    return inFixedStep;
}

float Time::DeltaTime() {
    return frameClock.inFixedStep ? FixedDeltaTime : frameClock.delta;
}

float Time::UnscaledDeltaTime() {
    return frameClock.unscaledDelta;
}

float Time::Now() {
    return static_cast<float>(frameClock.inFixedStep ? frameClock.fixedNow : frameClock.now);
}

float Time::UnscaledNow() {
    return static_cast<float>(frameClock.unscaledNow);
}

int Time::FrameCount() {
    return frameClock.frame;
}

float Time::Scale() {
    return frameClock.scale;
}

void Time::SetScale(float scale) {
    frameClock.scale = std::max(scale, 0.0f);
}
