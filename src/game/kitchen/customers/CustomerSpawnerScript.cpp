/*
 * Keeps one customer at a time standing near a spawner, and places extra ones on request. On
 * update the spawner first finds its saved customer again, and once it has none and conditions
 * allow, it spawns the next. Orders come from the authored queue and, when that is used up, from
 * recipes ranked by how poorly they suit the player now. The saved state carries the customer's
 * ID, the place in the queue and the prefab turn, so a loaded game goes on where it stopped.
 */
#include "game/kitchen/customers/CustomerSpawnerScript.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Image.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/orders/RankedPick.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "game/progression/level/PlayerLevelManager.h"

using CustomerInfo = CustomerSpawnerScript::CustomerInfo;

DESCRIBE_SAVED(CustomerSpawnerState)
    .Field("currentCustomerID", &CustomerSpawnerState::currentCustomerID)
    .Field("currentCustomerIndex", &CustomerSpawnerState::currentCustomerIndex)
    .Field("currentRecurrenceIndex", &CustomerSpawnerState::currentRecurrenceIndex)
    .Field("currentCustomerPrefabIndex", &CustomerSpawnerState::currentCustomerPrefabIndex)
    .Field("startX", &CustomerSpawnerState::startX)
    .Field("startZ", &CustomerSpawnerState::startZ);

DESCRIBE(CustomerInfo)
    .Field("desiredItem", &CustomerInfo::desiredItem)
    .Field("recurrences", &CustomerInfo::recurrences)
    .Field("prefabOverride", &CustomerInfo::prefabOverride)
    .Field("textOverride", &CustomerInfo::textOverride)
    .Field("rewardsOverride", &CustomerInfo::rewardsOverride)
    .Field("guaranteeRareReward", &CustomerInfo::guaranteeRareReward);

DESCRIBE(CustomerSpawnerScript)
    .Field("startLocation", &CustomerSpawnerScript::startLocation)
    .Field("targetOffset", &CustomerSpawnerScript::targetOffset)
    .Field("customerPrefabs", &CustomerSpawnerScript::customerPrefabs, FieldFlags::Required)
    .Field("customerQueue", &CustomerSpawnerScript::customerQueue)
    .Field("randomChoiceRecipeSets", &CustomerSpawnerScript::randomChoiceRecipeSets)
    .Field("moveTime", &CustomerSpawnerScript::moveTime)
    .Property("CurrentCustomer", &CustomerSpawnerScript::CurrentCustomer);

DESCRIBE(TruckCustomerSpawner);

DESCRIBE(SpawnExtraCustomer)
    .Field("customerPrefab", &SpawnExtraCustomer::customerPrefab, FieldFlags::Required)
    .Field("spawnPoint", &SpawnExtraCustomer::spawnPoint)
    .Field("targetLocation", &SpawnExtraCustomer::targetLocation)
    .Field("desiredItem", &SpawnExtraCustomer::desiredItem, FieldFlags::Required)
    .Field("rewardItemsOverride", &SpawnExtraCustomer::rewardItemsOverride)
    .Field("moveTime", &SpawnExtraCustomer::moveTime)
    .Method("Activate", &SpawnExtraCustomer::Activate);

DESCRIBE(CustomerThoughtBubble)
    .Field("iconImage", &CustomerThoughtBubble::iconImage, FieldFlags::Required)
    .Method("Show", &CustomerThoughtBubble::Show);

namespace {

/// Why a dish is a poor choice; the least comes first.
enum class Drawback { None, AlreadyWanted, UnknownIngredient, AbovePlayerLevel, NoAppliance };

// An ingredient counts if it is discovered itself, or if some item in a chain that merges into it
// is. Having no usage info leaves just the first way.
bool IsWithinReach(const Ref<BaseItemScript>& ingredient) {
    const auto isDiscovered = [](const Ref<BaseItemScript>& item) { return item->IsDiscovered(); };
    const ObtainingAndUsageInfo* info = ingredient->ObtainingUsage();
    return isDiscovered(ingredient) || (info && std::ranges::any_of(info->MergeFromChains, [&](const auto& chain) {
                                            return std::ranges::any_of(chain, isDiscovered);
                                        }));
}

// Tests run from the worst drawback to the mildest, so the first hit is the worst that applies. A
// dish that is above the player's level and also wanted by another customer yields
// AbovePlayerLevel.
Drawback DrawbackOf(const Recipe& recipe) {
    if (AppInterface::OrderStatusManager->AppliancesThatMakeRecipe(recipe).empty())
        return Drawback::NoAppliance;
    if (AppInterface::PlayerLevelManager->CurrentLevel() < recipe.requiredLevel)
        return Drawback::AbovePlayerLevel;
    if (!std::ranges::all_of(recipe.ingredients, IsWithinReach))
        return Drawback::UnknownIngredient;
    const auto wantsIt = [&](const Ref<NPCTrader>& customer) {
        // Compared by ID, so different objects that stand for the same item count as the same
        // dish.
        return customer->desiredItem->uniqueId == recipe.yields.at(0)->uniqueId;
    };
    return std::ranges::any_of(NPCTrader::Customers, wantsIt) ? Drawback::AlreadyWanted : Drawback::None;
}

// Gives null when no item could be added, or when the added item is not a customer; callers have
// to check.
NPCTrader* PlaceCustomer(const GameLevel& level, const NPCTrader& customerTemplate, Vector2Int cell) {
    const BaseItemScript* item = level.World()->AddItem(customerTemplate.BaseItem()->uniqueId, cell);
    return item ? item->GetComponent<NPCTrader>() : nullptr;
}

// The wanted item is set before the rewards, because its payout multiplier decides how often they
// are repeated.
void Instruct(NPCTrader& customer, const CustomerInfo& info) {
    customer.SetGuaranteeRareReward(info.guaranteeRareReward);
    if (info.desiredItem)
        customer.SetDesiredItem(*info.desiredItem);

    NPCTrader::Items rewards = info.rewardsOverride;
    // Authored rewards are taken as they are. Otherwise the customer's own list is repeated: 2
    // rewards with a multiplier of 3 make 6, and a multiplier of 0 still gives one full copy.
    for (int copy = 0; info.rewardsOverride.empty() && copy < std::max(1, customer.desiredItem->itemPayoutMultiplier);
         ++copy)
        rewards.insert(rewards.end(), customer.rewardItems.begin(), customer.rewardItems.end());
    customer.SetRewardItems(std::move(rewards));
}

} // namespace

void CustomerSpawnerScript::LoadDefaultState() {
    WithRecord::LoadDefaultState();
    InternalState().startX = startLocation.x;
    // The location is a flat vector, so its y is stored as the world's Z.
    InternalState().startZ = startLocation.y;
}

void CustomerSpawnerScript::LoadState(const Value& loadedState) {
    WithRecord::LoadState(loadedState);
    // Just the ID is known at this point; the customer itself is looked up in OnUpdate, once the
    // level is there.
    _findCustomer = InternalState().currentCustomerID >= 0;
    startLocation = {InternalState().startX, InternalState().startZ};
}

void CustomerSpawnerScript::NotifyStateChanged() {
    // While the lookup is still pending, the current customer is empty although one was saved.
    // Writing the ID then would erase it, so the loaded one is kept.
    if (const BaseItemScript* customer = _currentCustomer.Get(); !_findCustomer)
        InternalState().currentCustomerID = customer ? customer->instanceID : BaseItemScript::NoInstance;
    InternalState().startX = startLocation.x;
    InternalState().startZ = startLocation.y;
    WithRecord::NotifyStateChanged();
}

// Setting null also ends the lookup: a saved customer that is no longer in the world is searched
// for once and then replaced.
void CustomerSpawnerScript::SetCurrentCustomer(BaseItemScript* customer) {
    _currentCustomer = customer;
    _findCustomer = false;
}

void CustomerSpawnerScript::OnUpdate() {
    if (!HasState() || !BaseItem()->Level())
        return;
    // Has to come before the spawn test, which would otherwise take the customer not yet found for
    // a missing one and place a second.
    if (_findCustomer)
        SetCurrentCustomer(BaseItem()->Level()->World()->ItemInstances().GetOr(InternalState().currentCustomerID));
    if (!ShouldSpawnNextCustomer())
        return;
    _currentCustomer = SpawnNextCustomer();
    // Reports a new customer, or the loss of the last one. After a loss is saved the ID is
    // NoInstance, so further failed attempts do not report a change on each update.
    if (_currentCustomer || InternalState().currentCustomerID != BaseItemScript::NoInstance)
        NotifyStateChanged();
}

// Expects the item to be on a level, which OnUpdate has checked.
bool CustomerSpawnerScript::ShouldSpawnNextCustomer() const {
    return !_currentCustomer && !AppInterface::SceneTransitionManager->IsTransitioning() &&
           !BaseItem()->IsBeingDragged() && !BaseItem()->Level()->Ground()->IsAreaShaded(BaseItem()->GetGridPoint());
}

bool TruckCustomerSpawner::ShouldSpawnNextCustomer() const {
    return CustomerSpawnerScript::ShouldSpawnNextCustomer() &&
           BaseItem()->Level()->World()->worldType == WorldType::MERGE;
}

// Returns null, to be tried again on a later update, if the target cell is invalid or occupied or
// there is no order to give.
BaseItemScript* CustomerSpawnerScript::SpawnNextCustomer() {
    const GameLevel* level = BaseItem()->Level();
    const Vector2Int cell = BaseItem()->GetGridPoint() + targetOffset;
    if (!level || !level->Ground()->IsAreaValid(cell) || level->Ground()->GetItemInPosition(cell))
        return nullptr;

    CustomerSpawnerState& state = InternalState();
    const auto position = static_cast<std::size_t>(state.currentCustomerIndex);
    // With a queue of 3, indexes 0 to 2 take the authored entries and 3 onwards a random one.
    const std::optional<CustomerInfo> info =
        position < customerQueue.size() ? customerQueue[position] : GetRandomCustomerInfo();
    if (!info)
        return nullptr;

    // The remainder keeps a saved index in range even if the prefab list has become shorter. With
    // 3 prefabs, turn 2 is followed by 0. The list must not be empty. An entry with its own prefab
    // uses up a turn as well.
    const std::size_t turn = static_cast<std::size_t>(state.currentCustomerPrefabIndex) % customerPrefabs.size();
    state.currentCustomerPrefabIndex = static_cast<int>((turn + 1) % customerPrefabs.size());
    NPCTrader* customer =
        PlaceCustomer(*level, info->prefabOverride ? *info->prefabOverride : *customerPrefabs[turn], cell);
    if (!customer)
        return nullptr;
    // Order, rewards and walk are set up before the customer reports its change, so that the
    // report comes after the full setup.
    Instruct(*customer, *info);
    customer->WalkIn(startLocation, moveTime);
    customer->NotifyStateChanged();

    // Counts placed customers. An entry with 2 recurrences stays current after the first (1 of 2)
    // and gives way after the second.
    if (++state.currentRecurrenceIndex >= info->recurrences) {
        ++state.currentCustomerIndex;
        state.currentRecurrenceIndex = 0;
    }
    return customer->BaseItem();
}

// Offers the first yield of each recipe in the sets. Drawbacks rank a dish and do not exclude it,
// so a poor choice can still be made when nothing better exists.
std::optional<CustomerInfo> CustomerSpawnerScript::GetRandomCustomerInfo() const {
    RankedPick<CustomerInfo, Drawback> pick;
    for (const RecipeSet* set : randomChoiceRecipeSets) {
        for (const std::shared_ptr<Recipe>& recipe : set->recipes)
            pick.Offer({.desiredItem = recipe->yields.at(0)}, DrawbackOf(*recipe), recipe->yields.at(0)->uniqueId);
    }
    return pick.Best();
}

// Works without a spawner: the customer goes to a fixed cell of the current level and is not
// tracked as anyone's current customer. An empty rewards override leaves the rewards the customer
// already has.
void SpawnExtraCustomer::Activate() {
    NPCTrader* customer = PlaceCustomer(*GameLevel::Current(), *customerPrefab, targetLocation);
    if (!customer)
        return;
    customer->SetDesiredItem(*desiredItem);
    if (!rewardItemsOverride.empty())
        customer->SetRewardItems(rewardItemsOverride);
    customer->WalkIn(spawnPoint, moveTime);
    customer->NotifyStateChanged();
}

void CustomerThoughtBubble::Show(NPCTrader& customer) {
    _customer = customer;
    // The icon is read once, so a later change of the wanted item appears after Show is called
    // again.
    iconImage->sprite = customer.desiredItem->Icon();
}
