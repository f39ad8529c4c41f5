#pragma once

#include "engine/scene/Component.h"

class PaymentWindow;

/// Sells the VIP track of the running timed event.
class PurchaseVIPAction : public Component {
public:
    void Activate();

    Ref<PaymentWindow> paymentWindow;
};
