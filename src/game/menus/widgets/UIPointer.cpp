/*
 * Turns the arrow once at the start, according to where it lies from the middle of the outermost
 * canvas, and from then on only switches its image. The image is off while a scene transition runs
 * or the scene entering menu is shown.
 */
#include "game/menus/widgets/UIPointer.h"

#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/SceneEnteringMenu.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/menus/UIManager.h"

DESCRIBE(UIPointer).Field("arrowImage", &UIPointer::arrowImage, FieldFlags::Required);

void UIPointer::OnStart() {
    const SceneObject* parent = Owner().Parent();
    if (!parent)
        return Log::Error("UIPointer instantiated without parent.");
    // The screen's canvas, not that of the window it stands in.
    const std::vector<Canvas*> canvases = parent->GetComponentsInParent<Canvas>();
    const Canvas* canvas = canvases.empty() ? nullptr : canvases.back();
    if (!canvas)
        return Log::Error("UIPointer instantiated without canvas in parent object {0}.", *parent);

    // Its right side ends up facing the middle of the canvas.
    const Vector3 up = glm::cross(canvas->Owner().InverseTransformPoint(Owner().Position()), ForwardAxis);
    // This is the angle that turns the y axis onto up. With the forward axis along +z, an arrow at
    // (0, 100) has up (100, 0) and gets -90 degrees, so its right side faces down to the middle.
    Owner().SetEulerAngles({0, 0, std::atan2(-up.x, up.y) * Maths::Rad2Deg});
    // Stays hidden until the first update has checked for loading.
    arrowImage->SetEnabled(false);
}

void UIPointer::OnUpdate() {
    const bool isLoading = AppInterface::SceneTransitionManager->IsTransitioning() ||
                           AppInterface::UIManager->IsMenuTypeShown(typeid(SceneEnteringMenu));
    arrowImage->SetEnabled(!isLoading);
}
