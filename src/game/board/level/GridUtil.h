#pragma once

#include "core/maths/Vectors.h"

#include <array>

/// Between points of the world and cells. A cell's x and y are the world's x and z.
namespace GridUtil {

// The order of these decides which items a merge keeps and which way a path goes.
inline constexpr std::array<Vector2Int, 4> OrthogonalNeighbors{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
inline constexpr std::array<Vector2Int, 4> DiagonalNeighbors{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
inline constexpr std::array<Vector2Int, 8> AllNeighbors{
    {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

/// The lowest cell of a footprint that is centred at `point`.
Vector2Int ToGridPoint(Vector3 point, Vector2Int size = {1, 1});
/// The centre of the footprint whose lowest cell is `cell`.
Vector3 ToCenter(Vector2Int cell, Vector2Int size = {1, 1});

} // namespace GridUtil
