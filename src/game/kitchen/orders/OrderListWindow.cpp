/*
 * Shows where customers' orders stand, as a list window, a badge and a HUD button per customer.
 * All three work from live customers: the window and the badge walk NPCTrader::Customers, while a
 * button keeps one customer. The list is built when the window is shown; the badge and the buttons
 * ask OrderStatusManager again on every update, so they store no status that could go stale.
 */
#include "game/kitchen/orders/OrderListWindow.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/customers/CustomerOrderView.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE(OrderListWindow)
    .Field("orderViewPrefab", &OrderListWindow::orderViewPrefab, FieldFlags::Required)
    .Field("orderViewParent", &OrderListWindow::orderViewParent, FieldFlags::Required)
    .Field("noOrdersText", &OrderListWindow::noOrdersText, FieldFlags::Required)
    .Method("OnClickCloseButton", &OrderListWindow::OnClickCloseButton);

DESCRIBE(OrderBadgeController).Field("badgeObject", &OrderBadgeController::badgeObject, FieldFlags::Required);

DESCRIBE(CustomerRequestHudButton)
    .Field("statusText", &CustomerRequestHudButton::statusText, FieldFlags::Required)
    .Method("OnClick", &CustomerRequestHudButton::OnClick);

namespace {

constexpr float CameraGlideSeconds = 0.5f;

OrderStatusInfo StatusOf(const NPCTrader& customer) {
    return AppInterface::OrderStatusManager->GetOrderStatus(customer);
}

const char* CaptionOf(OrderStatus status) {
    switch (status) {
    case OrderStatus::ReadyToServe: return "READY TO SERVE!";
    case OrderStatus::FinishedCooking: return "DONE COOKING!";
    case OrderStatus::Cooking: return "COOKING!";
    case OrderStatus::MissingAppliance: return "MISSING APPLIANCE";
    // HasIngredients covers three flags, 32 + 64 + 128 = 224. AllAppliancesBusy (64) shares a bit
    // with it and reads as ready to make; MissingIngredient (4) does not.
    default: return IsAnyOf(status, OrderStatus::HasIngredients) ? "READY TO MAKE!" : "MISSING INGREDIENT";
    }
}

} // namespace

void OrderListWindow::SetMenuToBeVisible(bool shouldBeVisible) {
    DefaultMenu::SetMenuToBeVisible(shouldBeVisible);
    if (!shouldBeVisible)
        return;
    // Views from the last showing are cleared first, or customers would be listed twice.
    TransformUtil::DestroyChildren(*orderViewParent);
    for (const Ref<NPCTrader>& customer : NPCTrader::Customers)
        Instantiate(orderViewPrefab, orderViewParent)->Populate(*customer);
    noOrdersText->SetActive(NPCTrader::Customers.empty());
}

void OrderListWindow::OnClickCloseButton() {
    SoundManager::Play(&SoundManager::MenuTap);
    CloseMenu();
}

void OrderBadgeController::OnUpdate() {
    constexpr OrderStatus Actionable =
        OrderStatus::ReadyToServe | OrderStatus::ReadyToCook | OrderStatus::CookingMissingIngredient;
    // One customer whose status shares a flag with the mask is enough; with no customers the badge
    // is hidden.
    badgeObject->SetActive(std::ranges::any_of(NPCTrader::Customers, [](const Ref<NPCTrader>& customer) {
        return IsAnyOf(StatusOf(*customer).status, Actionable);
    }));
}

void CustomerRequestHudButton::Populate(NPCTrader& customer) {
    _customer = customer;
}

// An empty customer removes the whole button, so Populate must be called before the first update.
void CustomerRequestHudButton::OnUpdate() {
    if (_customer)
        statusText->SetText(CaptionOf(StatusOf(*_customer).status));
    else
        Destroy(Owner());
}

void CustomerRequestHudButton::OnClick() {
    if (!_customer)
        return;
    // The status is fetched at the press, not taken from the caption. Serving comes first, then
    // any known appliance; an instance of -1 means there is none, which leaves the missing item
    // window.
    const OrderStatusInfo status = StatusOf(*_customer);
    if (status.status == OrderStatus::ReadyToServe)
        CameraManager::instance->MoveCameraToObject(*_customer->BaseItem(), CameraGlideSeconds);
    else if (status.applianceInstance >= 0)
        OrderStatusInfo::GoToAppliance(status);
    else
        AppInterface::UIManager->ShowMissingItemWindow(*_customer->desiredItem);
}
