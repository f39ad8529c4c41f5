#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world has y up, x to the right and z forward: yaw 0 faces +z and yaw 90 faces +x.
// GLM leaves a plain local uninitialised, so always write `Vector3 position{};`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 RightAxis{1, 0, 0};
inline constexpr Vector3 UpAxis{0, 1, 0};
inline constexpr Vector3 ForwardAxis{0, 0, 1};
inline constexpr Quaternion NoRotation{1, 0, 0, 0};
