#pragma once

#include "engine/scene/Component.h"

class PaymentWindow;

/// Sells the VIP track of the running timed event.
class PurchaseVIPAction : public Component {
public:
    /// Opens `paymentWindow` at the running event's VIP price; paying buys the pass.
    void Activate();

    /// The payment window to open.
    Ref<PaymentWindow> paymentWindow;
};
