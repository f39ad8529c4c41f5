/*
 * Puts up a screen that gives one answer: whichever of Accept, Cancel or the end of the countdown
 * comes first runs its callback, and a later one finds the owner doomed and does nothing.
 */
#include "standin/services/StandInSheet.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/content/Content.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(StandInSheet)
    .Field("message", &StandInSheet::message, FieldFlags::Required)
    .Method("Accept", &StandInSheet::Accept)
    .Method("Cancel", &StandInSheet::Cancel);

StandInSheet& StandInSheet::Open(const std::string& name, Action accepted, Action cancelled) {
    StandInSheet& sheet = *Instantiate(&Content::Load<StandInSheet>("StandIns/" + name));
    sheet._accepted = std::move(accepted);
    sheet._cancelled = std::move(cancelled);
    return sheet;
}

void StandInSheet::Accept() {
    Close(_accepted);
}

void StandInSheet::Cancel() {
    Close(_cancelled);
}

void StandInSheet::Close(const Action& answer) {
    if (Owner().IsDoomed())
        return;
    // Doomed before the answer runs, so that an answer which leads back here cannot give a second
    // one.
    Destroy(Owner());
    if (answer)
        answer();
}

void StandInSheet::AcceptAfter(int seconds) {
    StartRoutine(CountDown(seconds));
}

Routine StandInSheet::CountDown(int seconds) {
    // AcceptAfter(3) shows 3, 2 and 1, a second each; zero or less accepts without waiting.
    for (; seconds > 0; --seconds) {
        message->SetText(ToText(seconds));
        co_await WaitRealSeconds(1);
    }
    Accept();
}
