#pragma once

#include "engine/scene/Component.h"

class Image;
class RectTransform;
class Text;

/// A bar with its value written on it.
class ProgressPanelScript : public Component {
public:
    float value() const { return _value; }
    void SetValue(float value);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);

    void UpdateComponents();
    void SetProgress(float progress);
    /// Counts to that value over `time` seconds.
    void TweenValueChange(float changedValue, float time);

    Ref<RectTransform> Filler;
    Ref<Image> FillerImage;
    Ref<Text> ValueLabel;
    Ref<Text> ValueLabelTMP;
    bool hasMaxValue = false;
    bool showMaxValue = false;
    bool isVertical = false;
    /// Fills `FillerImage` instead of stretching `Filler`.
    bool useImageFill = false;

private:
    friend Description<ProgressPanelScript>;

    Routine CountTo(float changedValue, float time);

    float _maxValue = 0;
    float _value = 0;
};
