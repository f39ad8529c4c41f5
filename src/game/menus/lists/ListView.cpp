/*
 * Rebuilds the rows from the bound list on each update: the parent's old children go first, then
 * every element gets a fresh view.
 */
#include "game/menus/lists/ListView.h"

#include "core/reflection/Describe.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/binding/GenericView.h"
#include "game/foundation/util/TransformUtil.h"

DESCRIBE(ListView).Field("listParent", &ListView::listParent).Field("viewPrefab", &ListView::viewPrefab);

RectTransform* ListView::ListParent() const {
    return listParent;
}

void ListView::UpdateUI() {
    if (!listParent)
        return;
    TransformUtil::DestroyChildrenImmediate(listParent->Owner());
    const Value list = property.GetValue();
    // Without a value the old rows are already gone, and the base update is skipped too.
    if (!list)
        return;
    for (const Value& element : list.Elements())
        Instantiate(viewPrefab, listParent->Owner())->SetManualTarget(element);
    CodelessView::UpdateUI();
}
