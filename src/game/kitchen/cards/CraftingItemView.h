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

    virtual void ButtonClicked() { Clicked.Raise(item); }
    void ClearClicked() { Clicked.Clear(); }

    /// With the item, which is null in an empty slot.
    Event<BaseItemScript*> Clicked;

    Ref<Image> image;
    Ref<Text> text;
    Ref<Text> nameText;
    Ref<Text> nameTextTMP;
    /// With {0} for the name.
    std::string nameTextFormat;
    Ref<BaseItemScript> item;
    Color textValidColor = Color::Green;
    Color textInvalidColor = Color::Red;
    Ref<SceneObject> emptySlot;
    Ref<SceneObject> notEmptySlot;
    Ref<SceneObject> background;
    bool hideBackground = false;
    bool usePrefabName = false;
    Ref<Button> button;
    Ref<Text> buttonText;
    Ref<Text> rareText;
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
