#pragma once

#include "engine/scene/Component.h"

#include <limits>

class CanvasGroup;

/// Fades in when asked, and out again a while after it was last asked.
class FadingPopup : public Component {
public:
    void Show();

    Ref<CanvasGroup> canvasGroup;
    float showTime = 3;
    float fadeTime = 0.5f;

private:
    void OnCreated() override { SetOpacity(0); }
    void OnUpdate() override;

    void SetOpacity(float opacity);

    float _lastShown = -std::numeric_limits<float>::infinity();
};
