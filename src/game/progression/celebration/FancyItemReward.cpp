/*
 * Shows an item's icon for `lifetime` seconds, then calls the hand-out callback and destroys its
 * own object. The start position is read only when the time is up, while `dooberFrom` still
 * exists.
 */
#include "game/progression/celebration/FancyItemReward.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Image.h"
#include "game/board/items/BaseItemScript.h"

DESCRIBE(FancyItemReward)
    .Field("dooberFrom", &FancyItemReward::dooberFrom, FieldFlags::Required)
    .Field("lifetime", &FancyItemReward::lifetime)
    .Field("icon", &FancyItemReward::icon, FieldFlags::Required);

void FancyItemReward::Populate(BaseItemScript& item, std::function<void(Vector3)> handOut) {
    icon->sprite = item.Icon();
    CallAfter(lifetime, [this, handOut = std::move(handOut)] {
        if (handOut)
            handOut(dooberFrom->Position());
        Destroy(Owner());
    });
}
