/*
 * Turns a pack into a Reward and leaves the paying out and logging to it; the price is not read
 * here, so granting takes no payment.
 */
#include "game/economy/wallet/PurchasablePack.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"

DESCRIBE(PurchasablePack)
    .InNamespace("Purchasing")
    .Field("cost", &PurchasablePack::cost)
    .Field("goldAmount", &PurchasablePack::goldAmount)
    .Field("gemsAmount", &PurchasablePack::gemsAmount)
    .Field("energyAmount", &PurchasablePack::energyAmount)
    .Field("items", &PurchasablePack::items)
    .Field("itemAmounts", &PurchasablePack::itemAmounts)
    .Property("Contents", &PurchasablePack::Contents);

Reward PurchasablePack::Contents() const {
    return {.goldAmount = goldAmount,
            .gemsAmount = gemsAmount,
            .energyAmount = energyAmount,
            .items = items,
            .itemAmounts = itemAmounts};
}

void PurchasablePack::GrantContents(Vector3 dooberSource, bool fromUI) const {
    // Built once, so that what is granted and what is logged come from the same amounts.
    const Reward contents = Contents();
    contents.GrantContents(dooberSource, fromUI);
    // The source joins the type's name and the pack's own with an underscore; null means that no
    // item was the origin.
    contents.LogGranted(GetType().Name() + "_" + Name(), nullptr);
}
