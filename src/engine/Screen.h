#pragma once

#include "core/maths/Geometry.h"
#include "core/maths/Vectors.h"

/// The window's drawing area, in pixels from its bottom left corner.
namespace Screen {

int Width();
int Height();
Vector2 Size();
/// The part that no notch or system bar covers.
Rect SafeArea();

/// Makes the safe area the whole screen.
void SetSize(int width, int height);

} // namespace Screen
