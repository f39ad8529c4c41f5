#pragma once

#include "engine/render/sprites/Bitmap.h"

class Sprite;

namespace SpritePainter {

/// Composes a sprite's layers, outline and shadow. Needs no graphics context.
Bitmap Paint(const Sprite& sprite);

} // namespace SpritePainter
