/*
 * Registers the value pack assets' fields for reflection under the Purchasing namespace, and looks
 * packs up by name. The registry is itself a content asset, requested by its fixed path whenever
 * the instance is asked for, and lookups read its pack list from front to back.
 */
#include "game/economy/packs/ValuePackPresentation.h"

#include "core/reflection/Describe.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/wallet/PurchasablePack.h"

DESCRIBE(ValuePackPresentation)
    .InNamespace("Purchasing")
    .Field("pack", &ValuePackPresentation::pack, FieldFlags::Required)
    .Field("discountPercent", &ValuePackPresentation::discountPercent)
    .Field("discount", &ValuePackPresentation::discount)
    .Field("offerDurationHMS", &ValuePackPresentation::offerDurationHMS)
    .Field("displayName", &ValuePackPresentation::displayName)
    .Field("description", &ValuePackPresentation::description)
    .Field("infoText", &ValuePackPresentation::infoText)
    .Field("presenterItem", &ValuePackPresentation::presenterItem)
    .Field("hudIcon", &ValuePackPresentation::hudIcon);

DESCRIBE(ValuePackRegistry).InNamespace("Purchasing").Field("allValuePacks", &ValuePackRegistry::allValuePacks);

const ValuePackRegistry& ValuePackRegistry::Instance() {
    return Content::Load<ValuePackRegistry>(ValuePackRegistryPath);
}

// Null entries in the list are passed over. Of two packs with the same name, the first listed is
// returned.
ValuePackPresentation* ValuePackRegistry::Find(const std::string& name) const {
    const auto found =
        std::ranges::find_if(allValuePacks, [&](const auto* pack) { return pack && pack->Name() == name; });
    return found == allValuePacks.end() ? nullptr : *found;
}
