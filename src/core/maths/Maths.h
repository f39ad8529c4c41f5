#pragma once

#include "core/maths/Color.h"
#include "core/maths/Vectors.h"

#include <cstdint>
#include <limits>

namespace Maths {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Conversions that are safe for any input: NaN gives 0, and what does not fit gives the nearest end of the range.
// Rounding takes halves to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
int64_t RoundToInt64(double value);
int64_t TruncateToInt64(double value);

/// Halves go to the even neighbour.
float Round(float value);
double Round(double value);

/// Unlike `std::clamp` it accepts crossed limits, testing `min` first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}
/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
/// Equal but for rounding error.
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t);
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
Color LerpUnclamped(Color from, Color to, float t);

// These hold `t` to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Color Lerp(Color from, Color to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float SmoothStep(float from, float to, float t);
/// In degrees, the short way round.
float LerpAngle(float from, float to, float t);

/// How far `value` is from `from` to `to`, held to 0..1; 0 when the two are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float current, float target, float maxStep);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back again.
float PingPong(float value, float length);
/// The shortest turn between two angles, from -180 to 180 degrees.
float DeltaAngle(float from, float to);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

/// Unlike `glm::normalize`, a vector too short to have a direction gives zero.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

/// Roll about z, then pitch about x (positive looks down), then yaw about y (90 faces +x), in degrees.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float pitch, float yaw, float roll);
/// The inverse of `Euler`, each angle from 0 up to 360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +z to `forward`, keeping +y as near to `up` as it can be. A zero `forward` gives no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = UpAxis);

} // namespace Maths
