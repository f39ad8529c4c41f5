#pragma once

#include "engine/animation/curves/Ease.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Sprite;
class Text;

/// A short text that fades in, drifts, fades out and destroys itself.
class ScrollingLabelPanel : public Component {
public:
    /// The image and the button show only if they are given something.
    void Populate(const std::string& text, Sprite* icon, Action buttonAction);
    void PlayScrollingAnimation();
    /// Fades out now, from wherever the animation is.
    void FadeAway();

    Ref<Text> label;
    Ref<Image> sprite;
    Ref<Button> button;
    float FadeInTime = 0.2f;
    float HoldTime = 1.5f;
    float FadeOutTime = 0.2f;
    float ScrollDistance = 10;
    float HorizontalDistance = 0;
    float HorizontalDirection = 0;
    Ease VerticalEasing = Ease::Linear;
    Ease HorizontalEasing = Ease::Linear;

private:
    void OnCreated() override;

    void OnClick();
    Routine Scroll();
    float OpacityAt(float time) const;

    Action _buttonAction;
    bool _fadingAway = false;
};
