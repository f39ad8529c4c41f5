#pragma once

#include "engine/scene/Component.h"

#include <limits>

class CanvasGroup;

/// Fades in when asked, and out again a while after it was last asked.
class FadingPopup : public Component {
public:
    /// Fades it in, or keeps it shown, for `showTime` more seconds.
    void Show();

    Ref<CanvasGroup> canvasGroup;
    /// Seconds it stays shown after the last `Show`.
    float showTime = 3;
    /// Seconds a fade in or out takes.
    float fadeTime = 0.5f;

private:
    void OnCreated() override { SetOpacity(0); }
    void OnUpdate() override;

    void SetOpacity(float opacity);

    float _lastShown = -std::numeric_limits<float>::infinity();
};
