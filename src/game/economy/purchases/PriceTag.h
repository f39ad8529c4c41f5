#pragma once

#include "core/maths/Decimal.h"
#include "engine/scene/Component.h"

class Button;
class PurchasablePack;
class Text;

/// The widgets in which a window shows a store price beside a higher, crossed-out one.
struct PriceTag {
    /// What the price would be without the discount, cut to whole cents.
    static std::string PriceBeforeDiscount(Decimal price, float discountPercent);

    /// Shows the spinner instead, and returns false, while the store has not started.
    bool Show(const PurchasablePack& pack, float discountPercent) const;

    Text& fakeCostText;
    Text& realCostText;
    SceneObject& loadingSpinner;
    Button& buyButton;
};

/// Ends on the first frame on which the store has started, and then calls `then`.
Routine WhenStoreHasStarted(Action then);
