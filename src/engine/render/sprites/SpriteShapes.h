#pragma once

#include "core/maths/Vectors.h"

#include <functional>

struct SpriteLayer;

namespace SpriteShapes {

/// From a point to its distance from an edge, negative inside.
using DistanceField = std::function<float(Vector2)>;

/// The layer's text or shape, filling its `size` round the origin.
DistanceField FieldOf(const SpriteLayer& layer);
/// How much of the layer's colour is left at a point: blobs and rays fade outwards.
float Fade(const SpriteLayer& layer, Vector2 point);

} // namespace SpriteShapes
