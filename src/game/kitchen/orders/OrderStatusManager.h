#pragma once

#include "core/containers/OrderedMap.h"
#include "game/foundation/persistence/PersistedObject.h"
#include "game/kitchen/orders/OrderStatus.h"

class BaseItemScript;
class NPCTrader;
class RecipeSet;

/// A placed appliance: its instance id, and the unlock id of its level.
using AppliancePlacement = std::pair<int64_t, int>;

struct OrderStatusManagerState {
    OrderedMap<int, std::vector<AppliancePlacement>> appliancesByPrefabID;
};

/// Knows which recipe makes an item and where every appliance stands, and from that what an order is waiting for.
class OrderStatusManager : public PersistedManager<OrderStatusManagerState> {
public:
    void Initialize() override;
    void LoadAllRecipes();

    OrderStatusInfo GetOrderStatus(const NPCTrader& trader);
    OrderStatusInfo GetOrderStatus(const BaseItemScript& item, int count);
    /// Follows missing ingredients `depth` recipes deep. A cached answer serves for any depth.
    OrderStatusInfo GetCookStatus(const BaseItemScript& item, int depth);
    OrderStatusInfo DetermineCookStatus(const BaseItemScript& desiredItem, int depth);

    // Placements in every level
    const auto& AppliancesByPrefabID() const { return InternalState().appliancesByPrefabID; }
    std::vector<AppliancePlacement> AppliancesOfPrefab(const ApplianceScript& applianceTemplate) const;
    std::vector<AppliancePlacement> AppliancesThatMakeRecipe(const Recipe& recipe) const;
    /// In the current level, or null.
    ApplianceScript* GetApplianceThatMakesItem(const BaseItemScript& desiredItem) const;
    /// The first of `AllRecipeSets` that holds the recipe, or null.
    RecipeSet* FindRecipeSet(const Recipe& recipe) const;

    // Built once from the appliance templates
    /// By item id. Of several recipes that yield an item, the last one met.
    OrderedMap<int, Recipe*> RecipesToMakeItems;
    OrderedMap<const Recipe*, std::vector<Ref<ApplianceScript>>> AppliancePrefabsForRecipes;
    std::vector<RecipeSet*> AllRecipeSets;

    /// The cached answers, by item id.
    OrderedMap<int, OrderStatusInfo> CookStatuses;

private:
    void IndexAppliance(ApplianceScript& applianceTemplate);
    void Register(ApplianceScript& appliance);
    void Unregister(int prefabID, int64_t instanceID);
    OrderStatusInfo FindBestAppliance(Recipe& recipe, const std::vector<Ref<ApplianceScript>>& templates) const;
    OrderStatusInfo FollowMissingIngredients(OrderStatusInfo idleAppliance, int depth);
    /// Purges only if some recipe uses or yields the item.
    void UpdateIngredientCustomers(int itemID, OrderStatus fromStage);
    /// Drops every cached answer within the mask, whatever its item.
    void UpdateRecipeCustomers(OrderStatus fromStage);
};
