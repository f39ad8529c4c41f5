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
    /// Opens the compendium at the selected item.
    void OnClickInfoButton();
    /// Asks whether to delete the selected item, for good.
    void OnClickRemoveButton();

    /// Opens the item's page in the compendium; hidden for a character.
    Ref<Button> infoButton;
    /// Deletes the item, after asking; shown only for an item that may be thrown away.
    Ref<Button> removeButton;
    /// Shows the item's display name.
    Ref<Text> itemInfoName;
    /// Shows the item's description.
    Ref<Text> itemInfoDescription;

private:
    /// Where the template puts it, and where it goes when that would cover the item.
    void PlaceClearOf(const Vector3& itemOnScreen);

    std::optional<Vector2> _restingPosition;
};
