#pragma once

#include "core/maths/Vectors.h"

/// Makes an offscreen OpenGL ES context current for the rest of the process. The first call sets the size of its own
/// surface, which does not matter to whoever draws into a `Framebuffer`.
void RequireGlContext(Vector2Int size = {16, 16});
