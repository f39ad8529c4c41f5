#pragma once

#include "core/object/Ref.h"

class Button;
class SceneObject;
class UIPointer;

/// The one pointer of an appliance's menu.
class RecipePointer {
public:
    /// Points at the button if it can be pressed and otherwise at the card, and scrolls the card into view.
    UIPointer& PointAt(SceneObject& card, Button* button);

private:
    Ref<UIPointer> _pointer;
};

/// The tabs of an appliance's menu.
namespace RecipeTab {

inline constexpr int Normal = 0;
inline constexpr int Signature = 1;

} // namespace RecipeTab
