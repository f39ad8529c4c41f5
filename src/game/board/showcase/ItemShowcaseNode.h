#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class ShowcaseNode;

/// Shows an item's model in the interface.
class ItemShowcaseNode : public Component {
public:
    const Ref<BaseItemScript>& ShownItem() const { return shownItem; }
    void SetShownItem(BaseItemScript* item);

    /// The item whose model is on show; empty shows nothing.
    Ref<BaseItemScript> shownItem;
    /// The showcase that shows the model.
    Ref<ShowcaseNode> showcaseNode;
    /// The model's scale on show.
    float itemScaleFactor = 0.8f;

protected:
    void OnStart() override;

private:
    void UpdateShowcaseNode();

    bool _hasItemBeenSet = false;
};
