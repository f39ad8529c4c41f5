#pragma once

#include "engine/scene/Component.h"

class Image;
class RectTransform;
class Text;

/// A bar with its value written on it.
class ProgressPanelScript : public Component {
public:
    /// The value shown; setting it redraws the bar and labels.
    float value() const { return _value; }
    void SetValue(float value);
    /// The value at which the bar is full; setting it turns `hasMaxValue` on.
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);

    void UpdateComponents();
    void SetProgress(float progress);
    /// Counts to that value over `time` seconds.
    void TweenValueChange(float changedValue, float time);

    /// The bar whose right (or top, if `isVertical`) edge moves with the share; required unless `useImageFill`.
    Ref<RectTransform> Filler;
    /// The image whose fill amount shows the share when `useImageFill` is set.
    Ref<Image> FillerImage;
    /// Label that shows the value, and "/max" after it with `showMaxValue`; optional.
    Ref<Text> ValueLabel;
    /// A second label that shows the same as `ValueLabel`; optional.
    Ref<Text> ValueLabelTMP;
    /// The bar shows value over `_maxValue`; without it only the labels change. Setting a maximum sets it.
    bool hasMaxValue = false;
    /// Writes "value/max" in place of the value alone, when there is a maximum.
    bool showMaxValue = false;
    /// The bar grows upwards in place of rightwards.
    bool isVertical = false;
    /// Fills `FillerImage` instead of stretching `Filler`.
    bool useImageFill = false;

private:
    friend Description<ProgressPanelScript>;

    Routine CountTo(float changedValue, float time);

    /// The value at which the bar is full.
    float _maxValue = 0;
    /// The value at the start; the label shows it rounded down.
    float _value = 0;
};
