#pragma once

#include "core/maths/Color.h"
#include "core/object/Event.h"
#include "engine/scene/Component.h"

#include <optional>

class BaseItemScript;
class Button;
class Image;
class Sprite;
class Text;

/// How a slot shows its item: `slot.Populate(item, 3, {.showQtyOne = true})`.
struct ItemSlotOptions {
    /// Shows what a placeholder stands for.
    bool expandDummies = true;
    bool showQtyOne = false;
    /// In place of the "x" before the amount.
    std::string amountPrefix{};
    /// In place of the amount.
    std::optional<std::string> amountText{};
    Sprite* overrideIcon = nullptr;
    bool isRareItem = false;
};

/// The item slot of every window: an icon, an amount and a name.
class CraftingItemView : public Component {
public:
    /// Without an item it shows the empty look.
    virtual void Populate(BaseItemScript* shownItem, int amount, const ItemSlotOptions& options = {});
    void PopulateCurrency(Sprite* icon, int amount);
    /// "2/3"; with `color`, in the colour that says whether that is enough.
    void SetTextWithAmountNeeded(int amount, int needed, bool color);
    void SetNameText(const std::string& newText);

    /// Tells the window that the slot was pressed, with its item.
    virtual void ButtonClicked() { Clicked.Raise(item); }
    void ClearClicked() { Clicked.Clear(); }

    /// With the item, which is null in an empty slot.
    Event<BaseItemScript*> Clicked;

    /// Shows the item's icon; hidden in an empty slot.
    Ref<Image> image;
    /// Shows the amount, as "x3" or "2/5"; hidden for a single item unless the window asks for it.
    Ref<Text> text;
    /// Shows the item's display name; hidden in an empty slot.
    Ref<Text> nameText;
    /// A second label given the same name as `nameText`.
    Ref<Text> nameTextTMP;
    /// With {0} for the name.
    std::string nameTextFormat;
    /// The item shown, set by the window; empty in an empty slot.
    Ref<BaseItemScript> item;
    /// Colour of an amount that has enough.
    Color textValidColor = Color::Green;
    /// Colour of an amount that falls short.
    Color textInvalidColor = Color::Red;
    /// Shown only while the slot has no item.
    Ref<SceneObject> emptySlot;
    /// Shown only while the slot has an item.
    Ref<SceneObject> notEmptySlot;
    /// The slot's panel; tinted `rareItemBackgroundColor` for a rare item.
    Ref<SceneObject> background;
    /// Hides `background`.
    bool hideBackground = false;
    /// Shows the template's name instead of the item's display name.
    bool usePrefabName = false;
    /// The slot's button, which windows such as the design window disable.
    Ref<Button> button;
    /// The caption on that button, such as "Placed".
    Ref<Text> buttonText;
    /// Shown only for a rare item.
    Ref<Text> rareText;
    /// Colour of `background` for a rare item.
    Color rareItemBackgroundColor;

protected:
    void OnUpdate() override;

private:
    void ShowAmount(int amount, const ItemSlotOptions& options);
    void ShowName();
    void SetNameEnabled(bool enabled);
    void SetFilled(bool filled);
    void ShowRareLook();
};
