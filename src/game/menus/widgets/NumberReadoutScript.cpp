/*
 * Compares the public value with the last settled one on each update. While a change is being
 * shown, the label holds the old value and the difference; when the timer runs out, OnUpdate
 * settles the new value in that same update.
 */
#include "game/menus/widgets/NumberReadoutScript.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(NumberReadoutScript)
    .Field("ValueLabel", &NumberReadoutScript::ValueLabel, FieldFlags::Required)
    .Field("showDeltaValue", &NumberReadoutScript::showDeltaValue)
    .Field("hasMaxValue", &NumberReadoutScript::hasMaxValue)
    .Field("maxValue", &NumberReadoutScript::maxValue)
    .Field("value", &NumberReadoutScript::value);

void NumberReadoutScript::SetValueDirectly(int newValue) {
    value = _displayedValue = newValue;
    _mostRecentSurgeValue = 0;
    _timeLeftInSurge = 0;
    ValueLabel->SetText(ToText(value));
}

void NumberReadoutScript::OnUpdate() {
    if (!ShowSurge())
        SetValueDirectly(value);
}

bool NumberReadoutScript::ShowSurge() {
    if (!showDeltaValue || (_timeLeftInSurge <= 0 && value == _displayedValue))
        return false;

    const int change = value - _displayedValue;
    // The change is measured from the settled value, so 100 going to 150 and then 170 shows "100 +
    // 50", then "100 + 70" with the full second started over.
    if (std::exchange(_mostRecentSurgeValue, change) != change)
        _timeLeftInSurge = SurgeDuration;
    _timeLeftInSurge -= Time::DeltaTime();
    ValueLabel->SetText(Format("{0} {1} {2}", _displayedValue, change < 0 ? '-' : '+', std::abs(change)));
    return _timeLeftInSurge > 0;
}
