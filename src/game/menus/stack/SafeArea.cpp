/*
 * Turns the screen's safe area into anchors by dividing its corners by the screen size, and writes
 * them only when they differ from the last ones applied.
 */
#include "game/menus/stack/SafeArea.h"

#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(SafeArea);

void SafeArea::Fit() {
    const Rect area = Screen::SafeArea();
    if (area.IsEmpty())
        return;

    const Rect anchors = Rect::FromMinMax(area.Min() / Screen::Size(), area.Max() / Screen::Size());
    if (std::exchange(_appliedAnchors, anchors) != anchors)
        RectTransform::Of(Owner()).SetAnchors(anchors.Min(), anchors.Max());
}
