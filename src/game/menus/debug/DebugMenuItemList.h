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
    ItemType ingredients, food, harvestables, trucks, ribbons, decorations, npcs, tools, repairables, clearables,
        others;

private:
    void OnStart() override;

    void CreateSlots();
};
