#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class Image;

/// Shows an item for a moment before it is handed out.
class FancyItemReward : public Component {
public:
    /// `handOut`, if given, is told where the reward flies from.
    void Populate(BaseItemScript& item, std::function<void(Vector3)> handOut);

    Ref<SceneObject> dooberFrom;
    float lifetime = 1;
    Ref<Image> icon;
};
