/*
 * Keeps a fraction and an image in step: each setter stores its value and then redraws through
 * `UpdateBar`.
 */
#include "game/foundation/binding/ProgressBar.h"

#include "core/reflection/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

DESCRIBE(ProgressBar)
    .InNamespace("CodelessUI.Util")
    .Field("progressFill", &ProgressBar::progressFill)
    .Field("fillAmount", &ProgressBar::fillAmount)
    .Property("ProgressFill", &ProgressBar::ProgressFill, &ProgressBar::SetProgressFill)
    .Property("FillAmount", &ProgressBar::FillAmount, &ProgressBar::SetFillAmount);

void ProgressBar::SetProgressFill(Image* image) {
    progressFill = image;
    UpdateBar();
}

void ProgressBar::SetFillAmount(float amount) {
    // Setting the same fraction again costs no redraw.
    if (amount == fillAmount)
        return;
    fillAmount = amount;
    UpdateBar();
}

void ProgressBar::UpdateBar() {
    // Without an image the fraction is still kept, and it shows once `SetProgressFill` supplies
    // one.
    if (!progressFill)
        return;
    if (progressFill->IsFilled()) {
        progressFill->fillAmount = fillAmount;
        return;
    }
    RectTransform& rect = RectTransform::Of(progressFill->Owner());
    // Stretches by moving the right anchor: 0.25 puts it a quarter of the way across the parent.
    // The vertical anchor keeps its value.
    rect.SetAnchorMax({fillAmount, rect.AnchorMax().y});
}
