#pragma once

#include "game/menus/DefaultMenu.h"

class CustomerOrderView;
class NPCTrader;
class Text;

/// The open orders of every customer.
class OrderListWindow : public DefaultMenu {
public:
    void SetMenuToBeVisible(bool shouldBeVisible) override;
    /// Closes the window.
    void OnClickCloseButton();

    /// The view made for each customer's order.
    Ref<CustomerOrderView> orderViewPrefab;
    /// The order views are made under this.
    Ref<SceneObject> orderViewParent;
    /// Shown only while no customer is waiting.
    Ref<SceneObject> noOrdersText;
};

/// Lights a badge while some order can be acted on.
class OrderBadgeController : public Component {
public:
    /// Shown while some customer's order can be acted on.
    Ref<SceneObject> badgeObject;

private:
    void OnUpdate() override;
};

/// A HUD button that follows one customer's order and leads to its next step. It goes when the customer does.
class CustomerRequestHudButton : public Component {
public:
    void Populate(NPCTrader& customer);
    /// Leads to what the order waits on: the customer, the appliance, or where to get the missing item.
    void OnClick();

    /// Shows where the order stands, such as "COOKING!" or "READY TO SERVE!".
    Ref<Text> statusText;

private:
    void OnUpdate() override;

    Ref<NPCTrader> _customer;
};
