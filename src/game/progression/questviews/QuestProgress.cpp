#include "game/progression/questviews/QuestProgress.h"

#include "core/text/Format.h"
#include "engine/animation/tweens/Tween.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

#include <algorithm>

namespace QuestProgress {

namespace {

constexpr float FillSeconds = 0.25f;

// A step may go on counting past its goal (a record keeps what was done ahead), but what the player reads stops
// there: "8 / 5" looks like a fault.
int Shown(int done, int total) {
    return std::min(done, std::max(total, 0));
}

float Fraction(int done, int total) {
    return total > 0 ? static_cast<float>(Shown(done, total)) / static_cast<float>(total) : 0;
}

} // namespace

void ShowCount(Text* label, int done, int total) {
    if (label)
        label->SetText(Format("{0} / {1}", Shown(done, total), total));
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
