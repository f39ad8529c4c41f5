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
    Ref<SceneObject> lockIcon;
    Ref<Text> label;
    Sprite* originalBtnBg = nullptr;
    Sprite* disabledBtnBg = nullptr;
    TextStyle* originalTextMat = nullptr;
    TextStyle* disabledTextMat = nullptr;
    bool isDisabled = false;

private:
    void OnUpdate() override;
};
