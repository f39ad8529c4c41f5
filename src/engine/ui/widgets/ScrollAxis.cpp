/*
 * Moves one offset through a range that starts at 0. During a drag, DragTo gathers the distance
 * moved and Hold turns it into a speed; Coast then spends that speed, or springs back from beyond
 * an end.
 */
#include "engine/ui/widgets/ScrollAxis.h"

#include "core/maths/Maths.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float SpringTime = 0.1f;
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float RestingSpeed = 4;
constexpr float RestingDistance = 0.25f;
constexpr float BandStiffness = 0.55f;
/// How quickly, per second, the measured speed follows the finger's.
constexpr float SpeedTracking = 15;

} // namespace

void ScrollAxis::SetSizes(float view, float content) {
    // Asked before the range changes. An axis at rest is clamped to the new range at once; a
    // moving one is left to Coast.
    const bool wasAtRest = AtRest();
    _view = view;
    _range = std::max(content - view, 0.0f);
    if (wasAtRest)
        JumpTo(_offset);
}

void ScrollAxis::JumpTo(float offset) {
    _offset = std::isnan(offset) ? 0 : std::clamp(offset, 0.0f, _range);
    _velocity = 0;
}

void ScrollAxis::DragTo(float offset) {
    const float end = std::clamp(offset, 0.0f, _range);
    const float pull = std::abs(offset - end) * BandStiffness;
    // Nears the view's size but never reaches it: with a view of 400, a finger 100 beyond the end
    // gives a pull of 55 and a stretch of about 48.
    const float stretch = pull > 0 ? pull * _view / (pull + _view) : 0;
    const float target = end + std::copysign(stretch, offset - end);
    _dragged += target - std::exchange(_offset, target);
}

void ScrollAxis::Hold(float deltaTime) {
    // At 60 frames a second this closes a quarter of the gap each frame, so a finger that pauses
    // before letting go loses its speed.
    if (deltaTime > 0)
        _velocity = Maths::Lerp(_velocity, std::exchange(_dragged, 0.0f) / deltaTime, deltaTime * SpeedTracking);
}

void ScrollAxis::Coast(float deltaTime) {
    _dragged = 0;
    if (const float overshoot = Overshoot(); overshoot != 0) {
        _offset = Maths::SmoothDamp(_offset, _offset - overshoot, _velocity, SpringTime, deltaTime);
        if (std::abs(Overshoot()) < RestingDistance)
            JumpTo(_offset);
        return;
    }
    // The power makes the slowing independent of the frame rate: 1000 falls to 135 after one
    // second.
    _velocity *= std::pow(SpeedKeptPerSecond, deltaTime);
    if (std::abs(_velocity) < RestingSpeed)
        _velocity = 0;
    _offset += _velocity * deltaTime;
}

float ScrollAxis::Overshoot() const {
    return _offset - std::clamp(_offset, 0.0f, _range);
}
