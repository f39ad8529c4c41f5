/*
 * Describes the order statuses for reflection and takes the player to the appliance an order
 * needs. An appliance in the current level gets a camera move and, where useful, its menu; one in
 * another level gets a pointer on the travel map.
 */
#include "game/kitchen/orders/OrderStatus.h"

#include "core/reflection/Describe.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/travel/ExpeditionMenu.h"
#include "game/menus/UIManager.h"

DESCRIBE_ENUM(OrderStatus, NoRecipe, MissingAppliance, MissingIngredient, CookMissingIngredient,
              CookingMissingIngredient, ApplianceInOtherLevel, AllAppliancesBusy, ReadyToCook, Cooking, FinishedCooking,
              ReadyToServe, Served, NotReadyToServe, HasIngredients, All);

namespace {

constexpr float CameraGlideSeconds = 0.5f;

void GlideTo(ApplianceScript& appliance, Recipe* recipe) {
    // Whether the appliance is cooking is checked when the callback runs, not when the glide
    // starts, as that may change on the way. Without a recipe only the camera moves.
    const auto openMenu = [&appliance, recipe] {
        if (recipe && !appliance.IsCooking())
            appliance.OpenMenuAndHighlightRecipe(*recipe);
    };
    CameraManager::instance->MoveCameraToObject(*appliance.BaseItem(), CameraGlideSeconds, CameraManager::KeepZoom,
                                                true, false, Weak(&appliance, openMenu));
}

} // namespace

void OrderStatusInfo::GoToAppliance(const OrderStatusInfo& status) {
    if (status.applianceInstance < 0)
        return;
    const GameLevel& level = *GameLevel::Current();
    // The lookup covers only the current level's items, so a miss may mean that the appliance
    // stands elsewhere. If the recorded level is this one, nothing happens.
    if (const Ref<BaseItemScript> item = level.World()->ItemInstances().GetOr(status.applianceInstance)) {
        GlideTo(item->RequireComponent<ApplianceScript>(), status.recipe);
    } else if (status.applianceLevel != level.unlockId) {
        const Ref<ExpeditionMenu> map = AppInterface::UIManager->ShowExpeditionMenu();
        map->ShowPointerToLevel(status.applianceLevel);
    }
}
