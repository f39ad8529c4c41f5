#include "KitchenTest.h"

#include "core/containers/Ranges.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/board/land/Repairable.h"
#include "game/kitchen/customers/CustomerSpawnerScript.h"
#include "game/kitchen/producers/Harvestable.h"

#include <set>

namespace {

constexpr int SnackTruck = 322;

using Items = std::set<const BaseItemScript*>;

/// Everything the home island gives in the end: what stands on it from the start, under clouds too, and what that
/// grows, drops, is mended into, merges into and cooks, on and on.
Items WhatHomeGives() {
    Items gives;
    std::vector<const BaseItemScript*> toSee;
    const auto add = [&](const BaseItemScript* item) {
        if (item && gives.insert(item).second)
            toSee.push_back(item);
    };
    for (const BaseItemScript* placed : GameLevel::Current()->World()->GetAllItems())
        add(ItemFactory::GetPrefabBaseItem(placed->uniqueId));
    add(ItemFactory::GetPrefabBaseItem(SnackTruck));

    std::vector<const ApplianceScript*> appliances;
    for (bool more = true; more;) {
        while (!toSee.empty()) {
            const BaseItemScript* item = toSee.back();
            toSee.pop_back();
            add(item->nextMergeItem.Get());
            if (const auto* producer = item->GetComponent<Harvestable>())
                add(producer->tapItemProduction.Get());
            if (const auto* heap = item->GetComponent<Consumable>()) {
                for (const auto& drop : heap->itemsOnConsume)
                    add(drop.Get());
                for (const ConsumableStage& stage : heap->subsequentStages) {
                    for (const auto& drop : stage.itemsOnConsume)
                        add(drop.Get());
                }
            }
            if (const auto* wreck = item->GetComponent<Repairable>())
                add(wreck->repairedItem.Get());
            if (const auto* appliance = item->GetComponent<ApplianceScript>()) {
                appliances.push_back(appliance);
                add(appliance->kitchenScrapItem.Get());
            }
        }
        // A dish is cooked once all that goes into it is had; each new dish may make another possible.
        const std::size_t before = gives.size();
        for (const ApplianceScript* appliance : appliances) {
            for (const RecipeSet* set : appliance->recipeSets) {
                for (const auto& recipe : set->recipes) {
                    if (std::ranges::all_of(recipe->ingredients,
                                            [&](const auto& in) { return gives.contains(in.Get()); }))
                        add(recipe->yields.at(0).Get());
                }
            }
        }
        more = gives.size() > before;
    }
    return gives;
}

/// An ingredient from elsewhere is fine only if its page in the compendium names the island.
bool NamesItsIsland(const BaseItemScript& ingredient) {
    const ObtainingAndUsageInfo* info = ingredient.ObtainingUsage();
    const auto& entries = SceneManifest::Instance()->entries;
    return info && std::ranges::any_of(info->additionalObtainingText, [&](const std::string& text) {
               return std::ranges::any_of(entries, [&](const SceneManifestEntry* level) {
                   return level != &SceneManifest::Instance()->Home() &&
                          text.find(level->displayName) != std::string::npos;
               });
           });
}

class HomeGuestsTest : public KitchenTest {};

// A guest at home asks for a dish that home's own fields, sheds and kitchen make; or, where a dish needs what only
// another island gives, that ingredient's page says which island. Otherwise serving it means a voyage that nothing
// foretold.
TEST_F(HomeGuestsTest, AGuestAtHomeAsksOnlyForWhatHomeGivesOrSaysWhereTheRestIsFound) {
    const Items gives = WhatHomeGives();
    std::vector<const CustomerSpawnerScript*> tables;
    for (const BaseItemScript* placed : World().GetAllItems()) {
        if (const auto* table = placed->GetComponent<CustomerSpawnerScript>())
            tables.push_back(table);
    }
    tables.push_back(ItemFactory::GetPrefabBaseItem(SnackTruck)->GetComponent<TruckCustomerSpawner>());
    ASSERT_GE(tables.size(), 2U) << "the café table and the truck";

    for (const CustomerSpawnerScript* table : tables) {
        const std::string who = table->BaseItem()->displayName;
        std::vector<const Recipe*> asked;
        for (const RecipeSet* set : table->randomChoiceRecipeSets) {
            for (const auto& recipe : set->recipes)
                asked.push_back(recipe.get());
        }
        for (const auto& entry : table->customerQueue) {
            if (entry.desiredItem)
                asked.push_back(entry.desiredItem->ObtainingUsage()->CraftableFrom.at(0));
        }
        for (const Recipe* recipe : asked) {
            for (const auto& ingredient : recipe->ingredients) {
                EXPECT_TRUE(gives.contains(ingredient.Get()) || NamesItsIsland(*ingredient))
                    << who << " may ask for " << recipe->name << ", but home gives no " << ingredient->displayName
                    << " and nothing says where it is found";
            }
        }
    }
}

} // namespace
