#pragma once

#include "core/maths/Vectors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

/// Looks at the interface as a player would, for scripts and tests.
namespace UiProbe {

/// Where to tap something, or else why that cannot be done.
struct TapTarget {
    std::optional<Vector2> point;
    std::string problem;
};

/// The words of every label that is switched on and not faded out, back to front. Those that are only scrolled out
/// of view, or behind a window, count.
std::vector<std::string> VisibleTexts();
/// Whether any of them contains that text.
bool ShowsText(std::string_view text);

/// Looks for a label with exactly those words, or an object with that name or end of a path ("Row 2/Buy"), and prefers
/// controls to other things and the front to the back. Scrolls it into view if need be.
TapTarget FindTapTarget(std::string_view textOrName);
TapTarget FindTapTarget(SceneObject& object);
/// A control found in a row, or else why there is none.
struct RowControl {
    SceneObject* control = nullptr;
    std::string problem;
};

/// The control with that text, name or end of a path within the row that shows `rowText`: the smallest object around
/// a label with exactly those words that holds one control so called, switched on or not, and no more than the item of
/// a scrolled list that the label is in. Fails if no row, or more than one, has such a control.
RowControl FindControlInRow(std::string_view textOrName, std::string_view rowText);

/// A point on each control that a tap would reach as things stand.
std::vector<Vector2> TappablePoints();
/// Each control that is switched on and not faded out, back to front, whether or not a tap could reach it now.
std::vector<SceneObject*> ShownControls();
/// A point where a tap would reach the control as things stand, without scrolling it into view.
std::optional<Vector2> TapPoint(SceneObject& control);
/// The words of the labels on it and inside it, one after another.
std::string WordsIn(const SceneObject& object);

/// Each object that is switched on and not faded out, and has a label with exactly those words or that name or end
/// of a path, front to back. Those that are only scrolled out of view, or behind a window, count.
std::vector<SceneObject*> ShownObjectsCalled(std::string_view textOrName);
/// Whether the control that it is on or inside has been made not interactable, which is how a control is greyed.
/// Something on no control is not greyed.
bool IsGreyed(const SceneObject& object);

} // namespace UiProbe
