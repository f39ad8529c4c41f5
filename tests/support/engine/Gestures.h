#pragma once

#include "engine/ui/UiProbe.h"
#include "platform/InputEvent.h"

/// What a player does, as real input to the running engine. Each runs the frames that it takes.
namespace Gestures {

void Press(Vector2 point);
void MoveTo(Vector2 point);
void Release(Vector2 point);

void TapAt(Vector2 point);
/// These fail the test, naming the cause, if a tap cannot reach the widget.
void Tap(std::string_view textOrName);
void Tap(SceneObject& object);

/// Lets go while still moving.
void Drag(Vector2 from, Vector2 to, int frames = 8);
void TurnWheel(Vector2 point, float notches);
void Type(std::string text);
void PressKey(Key key);

} // namespace Gestures
