#pragma once

#include "core/maths/Geometry.h"
#include "game/menus/overlays/ScreenSpaceItemUI.h"

class Image;
class Sprite;

/// An overlay that can wait at the edge of the screen, pointing to its item. A tap there brings the camera over.
class OffscreenIndicatorUI : public ScreenSpaceItemUI {
public:
    void OnTap() override;
    /// True while its item is off screen and it waits at the edge.
    bool IsOffscreen() const { return _isOffscreen; }

    /// The area it stays in, in fractions of the screen.
    Rect stayOnScreenBorderPercents{0, 0, 1, 1};
    /// How far inside that area it waits, as a fraction of the screen's height.
    float screenEdgeBorder = 0.1f;
    /// Shown while it waits at the screen's edge, and turned to point at the item. Optional.
    Ref<SceneObject> edgeArrowObject;
    /// The item's icon inside the arrow, kept upright as the arrow turns. Optional.
    Ref<Image> edgeArrowIcon;
    bool OffscreenEnabled = false;

protected:
    void Refresh() override;
    void SetEdgeArrowSprite(Sprite* sprite);

private:
    bool _isOffscreen = false;
};
