/*
 * Fills one reward cell with an icon and a signed amount, and fades the whole cell in through the
 * alpha of its canvas group.
 */
#include "game/progression/celebration/CelebrationCurrencyReward.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/animation/tweens/Tween.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(CelebrationCurrencyReward)
    .Field("text", &CelebrationCurrencyReward::text, FieldFlags::Required)
    .Field("image", &CelebrationCurrencyReward::image, FieldFlags::Required);

void CelebrationCurrencyReward::Populate(Sprite* icon, int amount) {
    image->sprite = icon;
    text->SetText(Format("+{0}", amount));
}

void CelebrationCurrencyReward::SetInvisible() {
    RequireComponent<CanvasGroup>().alpha = 0;
}

void CelebrationCurrencyReward::FadeIn(float time, float delay) {
    // Alpha drops to 0 at once because the tween does not raise it until `delay` has passed;
    // otherwise the cell would show during the wait.
    SetInvisible();
    CanvasGroup& group = RequireComponent<CanvasGroup>();
    Tweens::Sequence(Owner()).AppendInterval(delay).Append(
        Tweens::Value(group, 0.0f, 1.0f, time, [&group](float alpha) { group.alpha = alpha; }));
}
