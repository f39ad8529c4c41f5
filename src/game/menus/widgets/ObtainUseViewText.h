#pragma once

#include "engine/scene/Component.h"

class ApplianceScript;
class BaseItemScript;
class CraftingItemView;
class Recipe;
class Text;

/// One line of an item's page: a way to obtain the item or to use it.
class ObtainUseViewText : public Component {
public:
    /// The items' inline icons.
    static std::string ItemsSeparatedBy(const std::vector<BaseItemScript*>& items, const std::string& separator);
    /// The first appliance template that offers the recipe, or null.
    static ApplianceScript* FindAppliance(const Recipe& recipe);

    void PopulateCrafting(const Recipe& recipe);
    /// Without a last item, to the end of the chain.
    void PopulateMerge(BaseItemScript& baseMergeItem, const BaseItemScript* lastMergeItem);
    // With a focus item, these tell where that comes from; without one, what the first argument gives.
    void PopulateHarvest(BaseItemScript& harvestable, BaseItemScript* focusItem);
    void PopulateConsume(BaseItemScript& consumable, BaseItemScript* focusItem);
    void PopulateText(const std::string& rawText) { Show(nullptr, rawText); }

    Ref<Text> text;
    Ref<CraftingItemView> itemView;
    /// The inline sprite written between the steps of a merge chain.
    std::string arrowTag = R"(<sprite="MiscIconsAtlas" name="Arrow" color=#AAAAAA>)";

private:
    void Show(BaseItemScript* item, const std::string& line);
};
