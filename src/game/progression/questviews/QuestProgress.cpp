/*
 * Turns a done and total pair into a label or the fill of a bar. Both ways of filling first kill
 * the tween on the image, so an older animation can't overwrite the newer amount.
 */
#include "game/progression/questviews/QuestProgress.h"

#include "core/text/Format.h"
#include "engine/animation/tweens/Tween.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace QuestProgress {

namespace {

constexpr float FillSeconds = 0.25f;

// A total of zero or less gives an empty bar instead of a division by zero; 2 of 5 gives 0.4.
float Fraction(int done, int total) {
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0;
}

} // namespace

void ShowCount(Text* label, int done, int total) {
    if (label)
        label->SetText(Format("{0} / {1}", done, total));
}

void SetFill(Image* fill, int done, int total) {
    if (!fill)
        return;
    Tweens::Kill(*fill);
    fill->fillAmount = Fraction(done, total);
}

void AnimateFill(Image* fill, int done, int total) {
    if (!fill)
        return;
    Tweens::Kill(*fill);
    Tweens::Value(*fill, fill->fillAmount, Fraction(done, total), FillSeconds,
                  [fill](float amount) { fill->fillAmount = amount; });
}

} // namespace QuestProgress
