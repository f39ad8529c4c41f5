/*
 * Holds a badge at the screen's edge, with an arrow towards its item, once it leaves the allowed
 * area. Refresh lets the base class act first, then tests and clamps the position; OnTap goes by
 * the result and moves the camera to the item instead of passing the tap on.
 */
#include "game/menus/overlays/OffscreenIndicatorUI.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "engine/ui/widgets/Image.h"
#include "game/board/camera/CameraManager.h"

DESCRIBE(OffscreenIndicatorUI)
    .Field("stayOnScreenBorderPercents", &OffscreenIndicatorUI::stayOnScreenBorderPercents)
    .Field("screenEdgeBorder", &OffscreenIndicatorUI::screenEdgeBorder)
    .Field("edgeArrowObject", &OffscreenIndicatorUI::edgeArrowObject)
    .Field("edgeArrowIcon", &OffscreenIndicatorUI::edgeArrowIcon)
    .Property("IsOffscreen", &OffscreenIndicatorUI::IsOffscreen);

namespace {

constexpr float CameraMoveSeconds = 0.5f;

} // namespace

void OffscreenIndicatorUI::OnTap() {
    if (_isOffscreen)
        CameraManager::instance->MoveCameraToLocation(TrackedPoint()->Position(), CameraMoveSeconds);
    else
        ScreenSpaceItemUI::OnTap();
}

void OffscreenIndicatorUI::Refresh() {
    ScreenSpaceItemUI::Refresh();

    const Vector2 screen = Screen::Size();
    // The borders are fractions of the screen: 0.1 to 0.9 of a width of 1000 gives 100 to 900.
    const Rect area =
        Rect::FromMinMax(stayOnScreenBorderPercents.Min() * screen, stayOnScreenBorderPercents.Max() * screen);
    const Vector2 position(Owner().Position());
    _isOffscreen = Visible() && OffscreenEnabled && !area.Contains(position);
    if (edgeArrowObject)
        edgeArrowObject->SetActive(_isOffscreen);
    if (!_isOffscreen)
        return;

    // The inset is a share of the screen's height on both axes, so the margin is equally wide on
    // all sides.
    const Rect inner = area.Expanded(-screenEdgeBorder * screen.y);
    const Vector2 clamped{Maths::Clamp(position.x, inner.x, inner.XMax()),
                          Maths::Clamp(position.y, inner.y, inner.YMax())};
    Owner().SetPosition({clamped, 0});
    Owner().SetLocalScale(OriginalScale());
    if (!edgeArrowObject)
        return;

    const Vector2 toItem = position - clamped;
    // An angle of zero points up; an item straight to the right gives -90 degrees.
    edgeArrowObject->SetEulerAngles({0, 0, std::atan2(-toItem.x, toItem.y) * Maths::Rad2Deg});
    // Reset after the arrow has turned, so that the icon stays upright.
    if (edgeArrowIcon)
        edgeArrowIcon->Owner().SetRotation(NoRotation);
}

void OffscreenIndicatorUI::SetEdgeArrowSprite(Sprite* sprite) {
    if (edgeArrowIcon)
        edgeArrowIcon->sprite = sprite;
}
