/*
 * Holds independent helpers for making instances, angles, screen positions and number text; none
 * of them keeps state between calls.
 */
#include "game/foundation/util/Utilities.h"

#include "core/maths/Maths.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Lifetime.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view Digits = "0123456789";

} // namespace

SceneObject& Utilities::CreateInstance(const SceneObject& original, SceneObject* parent, bool isActive) {
    SceneObject& instance = *Instantiate(&original, parent);
    // Set explicitly, so the result does not depend on whether the original was active.
    instance.SetActive(isActive);
    return instance;
}

float Utilities::ClockwiseAngleOf3Points(Vector2 a, Vector2 b, Vector2 c) {
    constexpr float FullTurn = 360;
    const Vector2 from = a - b;
    const Vector2 to = c - b;
    // Positive is clockwise with y up: around b at the origin, a at (0, 1) and c at (1, 0) give
    // 90.
    const float degrees = std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to)) * Maths::Rad2Deg;
    // Brings negative angles into the range from 0 up to 360: with a and c exchanged, -90 becomes
    // 270.
    return std::fmod(degrees + FullTurn, FullTurn);
}

Vector3 Utilities::GetScreenPosition(Vector3 position) {
    return Ref(Camera::Main())->WorldToScreenPoint(position);
}

std::string Utilities::CleanStringForFloat(std::string_view input) {
    const std::string_view number = input.substr(input.starts_with('-') ? 1 : 0);
    const auto isAllowed = [](char character) { return character == '.' || Digits.find(character) != Digits.npos; };
    // A leading minus has been set aside by now, so "-1.5" is kept, while "1.2.3" and "1-2" become
    // "0". Empty text passes and stays empty.
    const bool isNumber = std::ranges::all_of(number, isAllowed) && std::ranges::count(number, '.') <= 1;
    return std::string(isNumber ? input : "0");
}

std::string Utilities::CleanStringForInt(std::string_view input) {
    // Empty text is returned as it is; text without a single digit becomes "0".
    return std::string(input.empty() || input.find_first_of(Digits) != input.npos ? input : "0");
}

int Utilities::ToPercent(float value) {
    // Rounds to the nearest whole percent, so 0.256 gives 26; values outside 0 to 1 are not
    // clamped.
    return Maths::RoundToInt(value * 100);
}
