/*
 * Lists the idle mine assets in a fixed order and writes the time away as text for its popup
 * window.
 */
#include "game/kitchen/idle/IdleMines.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/content/Content.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(IdleMineData)
    .Field("id", &IdleMineData::id)
    .Field("itemGainIDs", &IdleMineData::itemGainIDs)
    .Field("itemGainValues", &IdleMineData::itemGainValues)
    .Field("valuePerSecond", &IdleMineData::valuePerSecond)
    .Field("modelPrefab", &IdleMineData::modelPrefab)
    .Field("valueReadoutPrefab", &IdleMineData::valueReadoutPrefab);

DESCRIBE(IdlePopupWindow)
    .Field("durationText", &IdlePopupWindow::durationText, FieldFlags::Required)
    .Method("SetDuration", &IdlePopupWindow::SetDuration);

DESCRIBE(AddIdleValue).Field("valueAmount", &AddIdleValue::valueAmount);

std::vector<IdleMineData*> IdleMineCollection::All() {
    std::vector<IdleMineData*> mines = Content::LoadAll<IdleMineData>("IdleMines");
    // Mines that share an id keep the order in which they were loaded.
    std::ranges::stable_sort(mines, {}, &IdleMineData::id);
    return mines;
}

std::string IdlePopupWindow::DurationText(int seconds) {
    constexpr int Minute = 60;
    constexpr int Hour = 60 * Minute;
    // The limits belong to the larger unit, so 3600 starts the hours and 60 the minutes. The
    // remainder is taken before the division: 3903 seconds give 1 hour, 303 left over, thus 5
    // minutes, and 3 seconds.
    if (seconds >= Hour)
        return Format("{0:#}h {1:#}m {2:#}s", seconds / Hour, seconds % Hour / Minute, seconds % Minute);
    if (seconds >= Minute)
        return Format("{0:#}m {1:#} s", seconds / Minute, seconds % Minute);
    return Format("{0}s", seconds);
}

void IdlePopupWindow::SetDuration(int seconds) {
    durationText->SetText(DurationText(seconds));
}
