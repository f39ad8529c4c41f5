/*
 * Sets the image's fill to the share of steps done and rebuilds the dividers on each call.
 */
#include "game/menus/overlays/ClearProgressBar.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Image.h"

DESCRIBE(ClearProgressBar)
    .Field("segmentDivContainer", &ClearProgressBar::segmentDivContainer)
    .Field("segmentDiv", &ClearProgressBar::segmentDiv)
    .Field("progressFill", &ClearProgressBar::progressFill);

void ClearProgressBar::SetFillAmount(int fill, int maxFill) {
    if (!progressFill)
        return;
    // The casts keep 3 of 4 at 0.75, where integer division would give 0; maxFill must be above
    // zero.
    progressFill->fillAmount = static_cast<float>(fill) / static_cast<float>(maxFill);
    if (!segmentDivContainer)
        return;

    for (SceneObject* divider : segmentDivContainer->Children())
        Destroy(divider);
    for (int i = 0; i < maxFill; ++i)
        Instantiate(segmentDiv, segmentDivContainer);
}
