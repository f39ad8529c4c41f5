#pragma once

#include "core/maths/Color.h"
#include "core/maths/Geometry.h"

/// What may differ between the copies of a mesh that one call draws, as the shaders read it.
struct MeshInstance {
    /// The first three rows of the local-to-world matrix.
    glm::mat3x4 toWorld{1};
    Color tint;
    Rect uvRect{0, 0, 1, 1};
    float saturation = 1;
    /// Of a blob: 0 is an ellipse and 1 a rounded rectangle.
    float squareness = 0;

    void Place(const Matrix4& localToWorld) { toWorld = glm::mat3x4(glm::transpose(localToWorld)); }
};
