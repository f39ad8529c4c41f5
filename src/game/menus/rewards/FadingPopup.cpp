/*
 * Moves the popup's opacity towards shown or hidden each frame, depending on how long ago Show was
 * last called.
 */
#include "game/menus/rewards/FadingPopup.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

DESCRIBE(FadingPopup)
    .Field("canvasGroup", &FadingPopup::canvasGroup, FieldFlags::Required)
    .Field("showTime", &FadingPopup::showTime)
    .Field("fadeTime", &FadingPopup::fadeTime)
    .Method("Show", &FadingPopup::Show);

void FadingPopup::Show() {
    _lastShown = Time::Now();
}

void FadingPopup::OnUpdate() {
    // `_lastShown` starts at minus infinity, so the popup stays hidden before the first Show. The
    // fade in counts towards `showTime`: by default it takes 0.5 of the 3 seconds.
    const float target = Time::Now() - _lastShown < showTime ? 1 : 0;
    SetOpacity(Maths::MoveTowards(canvasGroup->alpha, target, Time::DeltaTime() / fadeTime));
}

void FadingPopup::SetOpacity(float opacity) {
    canvasGroup->alpha = opacity;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = opacity > 0;
}
