#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class DefaultMenu;

/// Hides a window's close button while another window above it takes the touches, so that only the top window's
/// close button is in reach, whether or not that window dims what lies below.
class HiddenWhileCovered : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<DefaultMenu> _window;
    Ref<CanvasGroup> _group;
};
