#pragma once

#include "core/maths/Vectors.h"

class QuadList;
class SceneObject;

/// The interface as a whole.
namespace Ui {

/// Whether a tap there would be stopped by the interface and so must not reach the world.
bool Covers(Vector2 screenPoint);
bool IsPointerOver();

/// Brings every size and position up to date now, for code that cannot wait for the end of the frame.
/// Costs next to nothing when nothing has changed.
void UpdateLayout();
/// The same, after laying out everything below that object afresh.
void RebuildLayout(SceneObject& root);

/// Turns this frame's input into clicks, drags and typing. The engine calls it before the updates.
void DispatchInput();
/// Runs the immediate-mode pass and the layout. The engine calls it after the late updates.
void FinishFrame();
/// Adds the whole interface, in screen pixels.
void Draw(QuadList& list);

} // namespace Ui
