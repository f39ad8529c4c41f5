/*
 * Polls the pantry on each update and writes the stored count and the limit to whichever of the
 * label and image are set.
 */
#include "game/board/panels/ItemLimitView.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/ItemStorageCategory.h"
#include "game/kitchen/pantry/StoredItemManager.h"

DESCRIBE(ItemLimitView)
    .Field("fillLabel", &ItemLimitView::fillLabel)
    .Field("fillImage", &ItemLimitView::fillImage)
    .Field("shownLimit", &ItemLimitView::shownLimit);

void ItemLimitView::OnUpdate() {
    if (!shownLimit)
        return;
    const int capacity = shownLimit->maxStored.IntValue();
    const int stored = AppInterface::StoredItemManager->GetItemCountForCategory(*shownLimit);
    if (fillLabel)
        fillLabel->SetText(Format("{0}/{1}", stored, capacity));
    // A capacity of 0 counts as full and avoids a division by zero. The casts keep the fraction:
    // 12 of 40 gives 0.3, where integers would give 0.
    if (fillImage)
        fillImage->fillAmount = capacity > 0 ? static_cast<float>(stored) / static_cast<float>(capacity) : 1;
}
