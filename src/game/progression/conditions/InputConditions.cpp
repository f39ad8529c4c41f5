/*
 * Answers time and tap checks at the moment they are polled; the wait is summed up by its own
 * checks.
 */
#include "game/progression/conditions/InputConditions.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

DESCRIBE(WaitSecondsCondition)
    .Field("secondsToWait", &WaitSecondsCondition::secondsToWait)
    .Field("canCountUp", &WaitSecondsCondition::canCountUp);
DESCRIBE(ClickCondition);
DESCRIBE(CloseDialogCondition);
DESCRIBE(ClickedFindCondition);

bool WaitSecondsCondition::CheckConditions() {
    if (std::exchange(canCountUp, false))
        _counter += Time::DeltaTime();
    // Nothing sets the counter back, and a wait of 0 is met on the first check.
    return _counter >= secondsToWait;
}

std::string WaitSecondsCondition::DefaultDescription() const {
    return Format("Wait {0} seconds.", secondsToWait);
}

bool ClickCondition::CheckConditions() {
    return Input::PointerPressed();
}
