/*
 * Converts numbers to integers, interpolates and damps values, and builds and takes apart
 * rotations. The public overloads are thin: the vector and scalar versions share the templates at
 * the top, and the integer conversions share `Saturate`. Angles are in degrees at the interface
 * and in radians only inside the trigonometric calls. Nothing is kept between calls; `SmoothDamp`
 * leaves its velocity with the caller, who must pass the same variable at every step.
 */
#include "core/maths/Maths.h"

#include <algorithm>
#include <cmath>

namespace Maths {

namespace {

constexpr float FullTurn = 360;
constexpr float HalfTurn = 180;
// At or below this length a vector counts as having no direction.
constexpr float ShortestDirection = 1e-5f;

// The limits are tested before the cast, because casting a double that does not fit is undefined.
// The largest `int64_t` rounds up to 2^63 as a double, so the test must be `>=`: 2^63 itself would
// not fit.
template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero matters when `maxStep` is negative, where equal points would otherwise
    // divide by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

// Evaluates the exact motion of the spring after `deltaTime` instead of adding up small steps, so
// a long frame does not make it unstable. `velocity` is read and then replaced with the speed at
// the end of the step.
template <class Vector>
Vector Damp(Vector current, Vector target, Vector& velocity, float smoothTime, float deltaTime) {
    // Keeps a `smoothTime` of zero or less from dividing by zero or turning the decay into growth.
    constexpr float ShortestTime = 1e-4f;
    const float frequency = 2 / std::max(smoothTime, ShortestTime);
    const float decay = std::exp(-frequency * deltaTime);
    const Vector offset = current - target;
    const Vector drift = (velocity + offset * frequency) * deltaTime;
    const Vector nextOffset = (offset + drift) * decay;
    // The offset now points the other way, so the step went past the target: stop there, at rest.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = Vector(0);
        return target;
    }
    velocity = (velocity - drift * frequency) * decay;
    return target + nextOffset;
}

template <class Vector>
Vector Direction(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

// Expects an angle from `atan2`, which is at most half a turn either way, so adding one turn is
// enough: -90 degrees becomes 270.
float PositiveDegrees(float radians) {
    // Without this, rounding error just below zero would read as a whole turn.
    constexpr float Noise = 1e-4f;
    const float degrees = radians * Rad2Deg;
    return degrees < -Noise ? degrees + FullTurn : std::max(0.0f, degrees);
}

} // namespace

int RoundToInt(double value) {
    return Saturate<int>(Round(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}

int64_t RoundToInt64(double value) {
    return Saturate<int64_t>(Round(value));
}

int64_t TruncateToInt64(double value) {
    return Saturate<int64_t>(value);
}

float Round(float value) {
    // Follows the current rounding mode, which by default sends halves to the even neighbour: 2.5
    // gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

double Round(double value) {
    return std::nearbyint(value);
}

bool Approximately(float a, float b) {
    constexpr float RelativeError = 1e-6f;
    // The first test is needed for equal infinities, whose difference is NaN, and for two zeros.
    // The tolerance is purely relative, so a tiny number never counts as equal to zero.
    return a == b || std::abs(a - b) < RelativeError * std::max(std::abs(a), std::abs(b));
}

Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}

Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

Color LerpUnclamped(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float SmoothStep(float from, float to, float t) {
    // `t` is clamped and eased before the blend: 0.25 becomes 0.15625, so the value starts and
    // stops gently.
    return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

float Repeat(float value, float length) {
    // `floor` rounds down for negatives too, so -30 in a length of 360 gives -30 + 360 = 330. The
    // clamp catches rounding error at the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) {
    // With a length of 3, a value of 4 gives 3 - |4 - 3| = 2, already on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20. Exactly half a turn stays at +180.
    const float turn = Repeat(to - from, FullTurn);
    return turn > HalfTurn ? turn - FullTurn : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vector2 Normalized(Vector2 vector) {
    return Direction(vector);
}

Vector3 Normalized(Vector3 vector) {
    return Direction(vector);
}

Quaternion Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first, so the order of this product is the order of the turns.
    return AngleAxis(yaw, UpAxis) * AngleAxis(pitch, RightAxis) * AngleAxis(roll, ForwardAxis);
}

Vector3 EulerAngles(Quaternion rotation) {
    constexpr float NearlyVertical = 1e-3f;
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vector3 right = axes[0];
    const Vector3 up = axes[1];
    const Vector3 forward = axes[2];
    // The cosine of the pitch. It also scales `right.y` and `up.y`, which is why the roll cannot
    // be read from them when it is close to zero.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn, and yaw takes all of it.
    if (level < NearlyVertical)
        return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = Normalized(axis);
    return direction == Vector3(0) ? NoRotation : glm::angleAxis(degrees * Deg2Rad, direction);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0))
        return NoRotation;
    Vector3 right = Normalized(glm::cross(up, forward));
    // `up` was zero or parallel to `forward`, so the world's up stands in. If `forward` is
    // vertical that fails as well, and +x is sure to be at right angles to it.
    if (right == Vector3(0))
        right = Normalized(glm::cross(UpAxis, forward));
    if (right == Vector3(0))
        right = RightAxis;
    // The up column is computed afresh from the other two, because the given `up` need not be at
    // right angles to `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

} // namespace Maths
