/*
 * Composes the sentence and the optional item picture for one way of getting or using an item. The
 * Populate methods build their text from inline sprite tags and end in Show, which sets picture
 * and text together, so a row can be filled again for something else.
 */
#include "game/menus/widgets/ObtainUseViewText.h"

#include "core/containers/OrderedSet.h"
#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/producers/Harvestable.h"
#include "game/kitchen/recipes/Recipe.h"

DESCRIBE(ObtainUseViewText)
    .Field("text", &ObtainUseViewText::text, FieldFlags::Required)
    .Field("itemView", &ObtainUseViewText::itemView, FieldFlags::Required)
    .Field("arrowTag", &ObtainUseViewText::arrowTag);

std::string ObtainUseViewText::ItemsSeparatedBy(const std::vector<BaseItemScript*>& items,
                                                const std::string& separator) {
    std::vector<std::string> tags;
    for (const Ref<BaseItemScript> item : items)
        tags.push_back(item->SpriteTag());
    return Strings::Join(tags, separator);
}

ApplianceScript* ObtainUseViewText::FindAppliance(const Recipe& recipe) {
    const auto* appliances = AppInterface::OrderStatusManager->AppliancePrefabsForRecipes.Find(&recipe);
    // A recipe that is not listed and one listed without appliances both give null, which leaves
    // the crafting line without a picture.
    return appliances && !appliances->empty() ? appliances->front().Get() : nullptr;
}

void ObtainUseViewText::Show(BaseItemScript* item, const std::string& line) {
    // Without an item the view is switched off, so that it does not keep the picture of an earlier
    // call.
    itemView->Owner().SetActive(item != nullptr);
    if (item)
        itemView->Populate(item, 1);
    text->SetText(line);
}

void ObtainUseViewText::PopulateCrafting(const Recipe& recipe) {
    const ApplianceScript* appliance = FindAppliance(recipe);
    const std::vector<BaseItemScript*> ingredients(recipe.ingredients.begin(), recipe.ingredients.end());
    Show(appliance ? appliance->BaseItem().Get() : nullptr,
         "Make " + recipe.yields.at(0)->SpriteTag() + " with " + ItemsSeparatedBy(ingredients, "+"));
}

void ObtainUseViewText::PopulateMerge(BaseItemScript& baseMergeItem, const BaseItemScript* lastMergeItem) {
    std::vector<BaseItemScript*> chain{&baseMergeItem};
    // Stops at the last item or where the links end. For a chain A, B, C, a last item of B gives A
    // and B, while null, or an item that is not on the chain, runs on to C.
    while (chain.back() != lastMergeItem && chain.back()->nextMergeItem)
        chain.push_back(chain.back()->nextMergeItem);
    PopulateText("Merge " + ItemsSeparatedBy(chain, arrowTag));
}

void ObtainUseViewText::PopulateHarvest(BaseItemScript& harvestable, BaseItemScript* focusItem) {
    if (focusItem)
        Show(focusItem, "Harvest from " + harvestable.SpriteTag());
    else
        Show(&harvestable,
             "Harvest to get " + harvestable.RequireComponent<Harvestable>().tapItemProduction->SpriteTag());
}

void ObtainUseViewText::PopulateConsume(BaseItemScript& consumable, BaseItemScript* focusItem) {
    if (focusItem) {
        Show(focusItem, "Find in " + consumable.SpriteTag());
        return;
    }
    const Consumable& source = consumable.RequireComponent<Consumable>();
    // The set drops repeats: a source that lists one item twice and another once names two items,
    // not three.
    OrderedSet<BaseItemScript*> drops;
    drops.AddAll(source.itemsOnConsume);
    // A source that costs energy is worded as something to clear, and one without a cost as
    // something to open.
    const char* verb = source.energyToConsume > 0 ? "Clear to get " : "Open to get ";
    Show(&consumable, verb + ItemsSeparatedBy(drops.ToVector(), "+"));
}
