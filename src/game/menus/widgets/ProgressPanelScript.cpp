/*
 * Draws a value as text and, when there is a maximum, as a share of a bar. Both setters go through
 * UpdateComponents, which writes the labels and hands the share to SetProgress. A tween is a
 * routine that calls SetValue at fixed steps, so labels and bar follow the count together.
 */
#include "game/menus/widgets/ProgressPanelScript.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE_PRIVATE(ProgressPanelScript)
    .Field("Filler", &ProgressPanelScript::Filler)
    .Field("FillerImage", &ProgressPanelScript::FillerImage)
    .Field("ValueLabel", &ProgressPanelScript::ValueLabel)
    .Field("ValueLabelTMP", &ProgressPanelScript::ValueLabelTMP)
    .Field("hasMaxValue", &ProgressPanelScript::hasMaxValue)
    .Field("showMaxValue", &ProgressPanelScript::showMaxValue)
    .Field("isVertical", &ProgressPanelScript::isVertical)
    .Field("useImageFill", &ProgressPanelScript::useImageFill)
    .Field("_maxValue", &ProgressPanelScript::_maxValue)
    .Field("_value", &ProgressPanelScript::_value)
    .Property("value", &ProgressPanelScript::value, &ProgressPanelScript::SetValue)
    .Property("maxValue", &ProgressPanelScript::maxValue, &ProgressPanelScript::SetMaxValue);

void ProgressPanelScript::SetValue(float value) {
    _value = value;
    UpdateComponents();
}

void ProgressPanelScript::SetMaxValue(float maxValue) {
    hasMaxValue = true;
    _maxValue = maxValue;
    UpdateComponents();
}

void ProgressPanelScript::UpdateComponents() {
    // The label loses the fraction but the bar keeps it: 7.9 of 10 reads 7 and fills 0.79.
    std::string text = ToText(Maths::TruncateToInt(_value));
    if (hasMaxValue && showMaxValue)
        text += Format("/{0}", _maxValue);
    for (Text* label : {ValueLabel.Get(), ValueLabelTMP.Get()}) {
        if (label)
            label->SetText(text);
    }
    // A maximum of 0 gives an empty bar instead of a division by zero.
    if (hasMaxValue)
        SetProgress(_maxValue != 0 ? _value / _maxValue : 0);
}

void ProgressPanelScript::SetProgress(float progress) {
    if (!useImageFill) {
        // Starts from the present anchor so that the other axis keeps its value.
        Vector2 anchor = Filler->AnchorMax();
        (isVertical ? anchor.y : anchor.x) = progress;
        Filler->SetAnchorMax(anchor);
    } else if (FillerImage) {
        FillerImage->fillAmount = progress;
    }
}

void ProgressPanelScript::TweenValueChange(float changedValue, float time) {
    StartRoutine(CountTo(changedValue, time));
}

Routine ProgressPanelScript::CountTo(float changedValue, float time) {
    const float initial = std::trunc(_value);
    for (float elapsed = 0; elapsed < time; elapsed += Time::FixedDeltaTime) {
        // Intermediate values are whole: from 10 to 20 over one second, a quarter of the way gives
        // 12.5 and sets 12.
        SetValue(std::trunc(Maths::Lerp(initial, changedValue, elapsed / time)));
        co_await NextFixedStep();
    }
    // The loop ends without reaching the target, so this sets it exactly, fraction included. With
    // a time of 0 the loop is skipped and the value jumps here at once.
    SetValue(changedValue);
}
