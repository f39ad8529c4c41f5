/*
 * Shows a label that drifts and fades on its own. Populate fills it and PlayScrollingAnimation
 * starts the routine that moves it and destroys it at the end; a tap on its button destroys it
 * sooner.
 */
#include "game/menus/rewards/ScrollingLabelPanel.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(ScrollingLabelPanel)
    .Field("label", &ScrollingLabelPanel::label, FieldFlags::Required)
    .Field("sprite", &ScrollingLabelPanel::sprite)
    .Field("button", &ScrollingLabelPanel::button)
    .Field("FadeInTime", &ScrollingLabelPanel::FadeInTime)
    .Field("HoldTime", &ScrollingLabelPanel::HoldTime)
    .Field("FadeOutTime", &ScrollingLabelPanel::FadeOutTime)
    .Field("ScrollDistance", &ScrollingLabelPanel::ScrollDistance)
    .Field("HorizontalDistance", &ScrollingLabelPanel::HorizontalDistance)
    .Field("HorizontalDirection", &ScrollingLabelPanel::HorizontalDirection)
    .Field("VerticalEasing", &ScrollingLabelPanel::VerticalEasing)
    .Field("HorizontalEasing", &ScrollingLabelPanel::HorizontalEasing);

void ScrollingLabelPanel::OnCreated() {
    // Subscribed once here, so populating again only swaps `_buttonAction` and does not add
    // another handler.
    if (button)
        button->onClick.Subscribe(this, &ScrollingLabelPanel::OnClick);
}

void ScrollingLabelPanel::Populate(const std::string& text, Sprite* icon, Action buttonAction) {
    label->SetText(text);
    if (sprite) {
        sprite->sprite = icon;
        sprite->Owner().SetActive(icon != nullptr);
    }
    if (button) {
        // The test has to come before the move, which may leave `buttonAction` empty.
        button->Owner().SetActive(buttonAction != nullptr);
        _buttonAction = std::move(buttonAction);
    }
}

void ScrollingLabelPanel::OnClick() {
    if (_buttonAction)
        _buttonAction();
    Destroy(Owner());
}

void ScrollingLabelPanel::PlayScrollingAnimation() {
    StartRoutine(Scroll());
}

Routine ScrollingLabelPanel::Scroll() {
    const Ref<CanvasGroup> group = RequireComponent<CanvasGroup>();
    const Ref<RectTransform> rect = RectTransform::Of(Owner());
    const Vector2 origin = rect->AnchoredPosition();
    const float total = FadeInTime + HoldTime + FadeOutTime;

    for (float time = 0; time < total;) {
        time += Time::DeltaTime();
        // The time is advanced before it is used and can overshoot the total in the last frame;
        // the clamp stops the drift at its full distance.
        const float progress = Maths::Clamp01(time / total);
        const Vector2 drift{Eased(HorizontalEasing, 0, HorizontalDistance * HorizontalDirection, progress),
                            Eased(VerticalEasing, 0, ScrollDistance, progress)};
        // The drift is measured from the origin and not added up, so frame length does not affect
        // the path. With the default times and distance, 0.95 of 1.9 seconds gives a rise of 5.
        rect->SetAnchoredPosition(origin + drift);
        group->alpha = OpacityAt(time);
        co_await NextFrame();
    }
    Destroy(Owner());
}

// With the default times, opacity is 0.5 at 0.1 seconds, 1 from 0.2 to 1.7, and 0.5 again at 1.8.
// A `FadeInTime` of zero skips the first branch and its division.
float ScrollingLabelPanel::OpacityAt(float time) const {
    if (time < FadeInTime)
        return time / FadeInTime;
    const float fadingFor = time - FadeInTime - HoldTime;
    return fadingFor <= 0 ? 1 : 1 - Maths::Clamp01(fadingFor / FadeOutTime);
}
