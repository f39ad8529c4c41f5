#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class ShowcaseNode;

/// Shows an item's model in the interface.
class ItemShowcaseNode : public Component {
public:
    const Ref<BaseItemScript>& ShownItem() const { return shownItem; }
    void SetShownItem(BaseItemScript* item);

    Ref<BaseItemScript> shownItem;
    Ref<ShowcaseNode> showcaseNode;
    float itemScaleFactor = 0.8f;

protected:
    void OnStart() override;

private:
    void UpdateShowcaseNode();

    bool _hasItemBeenSet = false;
};
