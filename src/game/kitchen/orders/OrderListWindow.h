#pragma once

#include "game/menus/DefaultMenu.h"

class CustomerOrderView;
class NPCTrader;
class Text;

/// The open orders of every customer.
class OrderListWindow : public DefaultMenu {
public:
    void SetMenuToBeVisible(bool shouldBeVisible) override;
    void OnClickCloseButton();

    Ref<CustomerOrderView> orderViewPrefab;
    Ref<SceneObject> orderViewParent;
    Ref<SceneObject> noOrdersText;
};

/// Lights a badge while some order can be acted on.
class OrderBadgeController : public Component {
public:
    Ref<SceneObject> badgeObject;

private:
    void OnUpdate() override;
};

/// A HUD button that follows one customer's order and leads to its next step. It goes when the customer does.
class CustomerRequestHudButton : public Component {
public:
    void Populate(NPCTrader& customer);
    void OnClick();

    Ref<Text> statusText;

private:
    void OnUpdate() override;

    Ref<NPCTrader> _customer;
};
