#pragma once

#include "core/maths/Vectors.h"
#include "engine/scene/Component.h"

#include <optional>

class Button;
class Text;

/// The HUD's panel about the selected item: what it is, a way to its page in the compendium, and a way to be rid of it.
class ItemInfoPanel : public Component {
public:
    void ShowOptions();
    void OnClickInfoButton();
    void OnClickRemoveButton();

    Ref<Button> infoButton;
    Ref<Button> removeButton;
    Ref<Text> itemInfoName;
    Ref<Text> itemInfoDescription;

private:
    /// Where the template puts it, and where it goes when that would cover the item.
    void PlaceClearOf(const Vector3& itemOnScreen);

    std::optional<Vector2> _restingPosition;
};
