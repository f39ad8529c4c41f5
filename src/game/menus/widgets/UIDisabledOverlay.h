#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;
class Text;
class TextStyle;

/// Locks the button beside it, and makes it look so.
class UIDisabledOverlay : public Component {
public:
    Ref<Image> buttonBg;
    Ref<SceneObject> disabledIconOverlay;
    /// Shown while locked; optional.
    Ref<SceneObject> lockIcon;
    Ref<Text> label;
    /// The button's picture while unlocked.
    Sprite* originalBtnBg = nullptr;
    /// The button's picture while locked.
    Sprite* disabledBtnBg = nullptr;
    /// The label's style while unlocked; null is plain.
    TextStyle* originalTextMat = nullptr;
    /// The label's style while locked; null is plain.
    TextStyle* disabledTextMat = nullptr;
    /// Locks the button: it cannot be pressed and shows its locked look.
    bool isDisabled = false;

private:
    void OnUpdate() override;
};
