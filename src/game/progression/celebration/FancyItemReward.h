#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class Image;

/// Shows an item for a moment before it is handed out.
class FancyItemReward : public Component {
public:
    /// `handOut`, if given, is told where the reward flies from.
    void Populate(BaseItemScript& item, std::function<void(Vector3)> handOut);

    /// Where the reward flies from when it is handed out.
    Ref<SceneObject> dooberFrom;
    /// Seconds that the item is shown before it is handed out.
    float lifetime = 1;
    /// Shows the item's icon.
    Ref<Image> icon;
};
