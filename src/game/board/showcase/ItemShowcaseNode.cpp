/*
 * Turns an item into a model and hands it to a showcase. SetShownItem rebuilds the model at once
 * when the item changes; OnStart builds one for an item already in the field, unless a build was
 * tried before.
 */
#include "game/board/showcase/ItemShowcaseNode.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/showcase/ShowcaseNode.h"

DESCRIBE(ItemShowcaseNode)
    .Field("shownItem", &ItemShowcaseNode::shownItem)
    .Field("showcaseNode", &ItemShowcaseNode::showcaseNode)
    .Field("itemScaleFactor", &ItemShowcaseNode::itemScaleFactor);

void ItemShowcaseNode::OnStart() {
    if (!_hasItemBeenSet)
        UpdateShowcaseNode();
}

void ItemShowcaseNode::SetShownItem(BaseItemScript* item) {
    if (shownItem.Get() == item)
        return;
    shownItem = item;
    UpdateShowcaseNode();
}

void ItemShowcaseNode::UpdateShowcaseNode() {
    _hasItemBeenSet = true;
    if (!shownItem || !showcaseNode)
        return;

    SceneObject& model = shownItem->InstantiateModel(nullptr);
    showcaseNode->SetDisplayedObject(model);
    // SetDisplayedObject sets position and rotation but no scale, so it is set here.
    model.SetLocalScale(Vector3(itemScaleFactor));
}
