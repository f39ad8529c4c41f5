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

    Ref<Text> label;
    /// Shows the label's icon, and is hidden when it has none. Optional.
    Ref<Image> sprite;
    /// Shown when the label has something to do on a tap; a tap does it and removes the label. Optional.
    Ref<Button> button;
    /// Seconds over which it fades in.
    float FadeInTime = 0.2f;
    /// Seconds it stays fully shown between fading in and out.
    float HoldTime = 1.5f;
    /// Seconds over which it fades out before it is removed.
    float FadeOutTime = 0.2f;
    /// How far it rises over its whole time, in interface pixels; negative sinks it.
    float ScrollDistance = 10;
    /// How far it drifts sideways over its whole time, in interface pixels, times `HorizontalDirection`.
    float HorizontalDistance = 0;
    /// Multiplies `HorizontalDistance`: 1 drifts right, -1 left, 0 not at all.
    float HorizontalDirection = 0;
    /// The shape of its rise over time.
    Ease VerticalEasing = Ease::Linear;
    /// The shape of its sideways drift over time.
    Ease HorizontalEasing = Ease::Linear;

private:
    void OnCreated() override;

    void OnClick();
    Routine Scroll();
    float OpacityAt(float time) const;

    Action _buttonAction;
};
