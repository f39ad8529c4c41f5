#pragma once

#include "core/maths/Decimal.h"

#include <string>

/// Something that the store sells for real money.
struct StoreProduct {
    std::string id;
    /// In the player's own currency.
    Decimal localizedPrice;
    std::string localizedPriceString;
};

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };
