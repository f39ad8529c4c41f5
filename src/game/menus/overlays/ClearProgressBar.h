#pragma once

#include "engine/scene/Component.h"

class Image;

/// A bar with one segment for each step of the work.
class ClearProgressBar : public Component {
public:
    void SetFillAmount(int fill, int maxFill);

    Ref<SceneObject> segmentDivContainer;
    Ref<SceneObject> segmentDiv;
    Ref<Image> progressFill;
};
