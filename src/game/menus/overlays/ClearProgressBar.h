#pragma once

#include "engine/scene/Component.h"

class Image;

/// A bar with one segment for each step of the work.
class ClearProgressBar : public Component {
public:
    void SetFillAmount(int fill, int maxFill);

    /// Holds one `segmentDiv` for each step; optional, and without it the bar has no segments.
    Ref<SceneObject> segmentDivContainer;
    /// The divider template made once for each step.
    Ref<SceneObject> segmentDiv;
    /// The image whose fill shows the steps done; without it the bar shows nothing.
    Ref<Image> progressFill;
};
