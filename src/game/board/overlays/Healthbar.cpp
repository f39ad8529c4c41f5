/*
 * Sizes a bar's fill from its measured full width and pulses the whole bar's scale.
 */
#include "game/board/overlays/Healthbar.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(Healthbar)
    .Field("contents", &Healthbar::contents, FieldFlags::Required)
    .Field("shouldPulse", &Healthbar::shouldPulse)
    .Field("scaleFactor", &Healthbar::scaleFactor)
    .Field("cycleSpeed", &Healthbar::cycleSpeed)
    .Method("SetProgress", &Healthbar::SetProgress);

void Healthbar::SetProgress(float value) {
    if (_initialWidth != 0)
        RectTransform::Of(*contents).SetWidth(_initialWidth * value);
    contents->SetActive(value > 0);
}

void Healthbar::OnUpdate() {
    // The first update only sets the flag; measuring starts with the second and repeats while the
    // width is 0.
    if (std::exchange(_isLaidOut, true) && _initialWidth == 0)
        Measure();

    if (!shouldPulse || cycleSpeed <= 0) {
        Owner().SetLocalScale(_initialScale);
        return;
    }
    // With a scaleFactor of 1.2 and a cycleSpeed of 0.5, the scale is 1.1 times the initial one
    // after 0.25 seconds, 1.2 after 0.5 and 1 again after 1.
    Owner().SetLocalScale(_initialScale * Maths::Lerp(1.0f, scaleFactor, Maths::PingPong(_pulseTime / cycleSpeed, 1)));
    _pulseTime += Time::DeltaTime();
}

void Healthbar::Measure() {
    _initialWidth = RectTransform::Of(Owner()).Width();
    RectTransform::Of(*contents).SetWidth(_initialWidth);
}
