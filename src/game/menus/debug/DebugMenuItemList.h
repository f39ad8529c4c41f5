#pragma once

#include "core/object/Event.h"
#include "engine/scene/Component.h"

#include <array>

class BaseItemScript;
class Button;
class CraftingItemView;
class InputField;
class Toggle;

/// The cheat menu's item picker: a slot for every item, filtered by kind and by a search text.
class DebugMenuItemList : public Component {
public:
    /// One kind of item. An item may be of several.
    struct ItemType {
        /// The switch that shows or hides the items of this kind in the picker.
        Ref<Toggle> toggle;
        std::vector<Ref<BaseItemScript>> Items;
        std::vector<Ref<CraftingItemView>> ItemViews;
    };

    static bool SearchMatch(const std::string& search, int searchId, const BaseItemScript& item);

    std::array<ItemType*, 11> ItemTypes();
    void ClassifyItem(BaseItemScript& item);
    void SetAllOn(bool value);
    void UpdateUI();

    Event<BaseItemScript*> ItemClicked;

    Ref<SceneObject> itemViewParent;
    Ref<CraftingItemView> itemViewPrefab;
    Ref<InputField> inputField;
    Ref<Button> allButton;
    Ref<Button> noneButton;
    /// Items whose chain ends in something that is cooked into a dish.
    ItemType ingredients;
    /// Dishes, which are cooked from other items.
    ItemType food;
    /// Items whose chain ends in something that is harvested.
    ItemType harvestables;
    /// Items whose chain ends in an appliance.
    ItemType trucks;
    /// Ribbons and key items.
    ItemType ribbons;
    /// Decorations other than ribbons.
    ItemType decorations;
    /// Items whose chain ends in a customer.
    ItemType npcs;
    /// Items whose chain ends in a tool that repairs something.
    ItemType tools;
    /// Items whose chain ends in something that is repaired.
    ItemType repairables;
    /// Items whose chain ends in something that costs energy to clear.
    ItemType clearables;
    /// Items of none of the other kinds.
    ItemType others;

private:
    void OnStart() override;

    void CreateSlots();
};
