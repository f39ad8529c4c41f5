#pragma once

#include "engine/render/mesh/MeshData.h"

#include <span>

/// The colours of an island and the depth of its water.
struct LandStyle {
    /// Colour of the grass on cells whose x + z is even.
    Color top{0.62f, 0.83f, 0.36f};
    /// The colour of the cells whose x + z is odd.
    Color checker{0.57f, 0.79f, 0.32f};
    /// Colour of the grass edge that rounds over into the cliff.
    Color rim{0.50f, 0.75f, 0.28f};
    /// Colour of the earth cliff below the rim.
    Color earth{0.80f, 0.58f, 0.37f};
    /// Colour of the surf line where land meets water.
    Color foam{1, 1, 1, 0.9f};
    /// Colour of the shallow water round the island, fading out to clear.
    Color shallows{0.62f, 0.95f, 0.92f, 0.75f};
    /// How far the water lies below the top.
    float depth = 0.6f;
};

/// Chequered land with its top at y = 0 and a rounded cliff round it, in slot 0, and the surf at the cliff's foot, in
/// slot 1. The cell (x, z) is the unit square around the point (x, 0, z).
MeshData BuildLandMesh(std::span<const Vector2Int> cells, const LandStyle& style);
