#pragma once

#include "core/object/Ref.h"

#include <cstdint>

class ApplianceScript;
class Recipe;

/// What stands between the player and an order. An answer is one flag, and a higher one is nearer to serving.
enum class OrderStatus {
    NoRecipe = 1,
    MissingAppliance = 2,
    MissingIngredient = 4,
    /// A missing ingredient can itself be cooked now.
    CookMissingIngredient = 8,
    CookingMissingIngredient = 16,
    ApplianceInOtherLevel = 32,
    AllAppliancesBusy = 64,
    ReadyToCook = 128,
    Cooking = 256,
    FinishedCooking = 512,
    ReadyToServe = 1024,
    Served = 2048,

    NotReadyToServe = ReadyToServe - 1,
    HasIngredients = ApplianceInOtherLevel | AllAppliancesBusy | ReadyToCook,
    All = -1,
};

constexpr OrderStatus operator|(OrderStatus a, OrderStatus b) {
    return static_cast<OrderStatus>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool IsAnyOf(OrderStatus status, OrderStatus mask) {
    return (static_cast<int>(status) & static_cast<int>(mask)) != 0;
}

/// An order's status, with the recipe and the appliance that the player should turn to next.
struct OrderStatusInfo {
    /// Moves the camera to the appliance and opens its menu, or points at its level on the travel map.
    static void GoToAppliance(const OrderStatusInfo& status);

    OrderStatus status = OrderStatus::NoRecipe;
    Recipe* recipe = nullptr;
    Ref<ApplianceScript> appliancePrefab{};
    int64_t applianceInstance = -1;
    /// The unlock id of the level that it stands in.
    int applianceLevel = -1;
};
