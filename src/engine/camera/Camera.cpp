/*
 * Keeps a list of the enabled cameras and turns points between world, viewport and screen. Cameras
 * join the list in `OnEnabled` and leave it in `OnDisabled`, and `Main` and `All` read it. The
 * point methods go through `View`, which takes a fresh snapshot of pose and lens at each call,
 * while `PixelSize` scales between viewport and pixels.
 */
#include "engine/camera/Camera.h"

#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

DESCRIBE(Lens)
    .Field("orthographic", &Lens::orthographic)
    .Field("orthographicSize", &Lens::orthographicSize)
    .Field("fieldOfView", &Lens::fieldOfView)
    .Field("nearClipPlane", &Lens::nearClipPlane)
    .Field("farClipPlane", &Lens::farClipPlane);

DESCRIBE(Camera)
    .Field("isMain", &Camera::isMain)
    .Field("lens", &Camera::lens)
    .Field("layers", &Camera::layers)
    .Field("hiddenLayers", &Camera::hiddenLayers)
    .Field("clearColor", &Camera::clearColor)
    .Field("order", &Camera::order)
    .Field("target", &Camera::target)
    .Field("imageEffect", &Camera::imageEffect);

GameStatic<Event<Camera&>> Camera::BeginRendering;

namespace {

GameStatic<std::vector<Camera*>> enabledCameras;

std::uint32_t MaskOf(const std::vector<std::string>& names) {
    std::uint32_t mask = 0;
    for (const std::string& name : names)
        mask |= Layer(name).Mask();
    return mask;
}

} // namespace

Camera* Camera::Main() {
    // If several are marked, the one that was enabled first is found.
    const auto main = std::ranges::find(enabledCameras, true, &Camera::isMain);
    return main == enabledCameras.end() ? nullptr : *main;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras(enabledCameras.begin(), enabledCameras.end());
    // False sorts before true, so a camera with a target and order 5 comes before a screen camera
    // with order -1. The stable sort leaves equal cameras in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& camera) { return std::pair(!camera->target, camera->order); });
    return cameras;
}

CameraView Camera::View() const {
    const Vector2 size = PixelSize();
    return {Owner().Position(), Owner().Rotation(), lens, size.x / size.y};
}

Vector2 Camera::PixelSize() const {
    // At least one pixel each way, because the aspect ratio and the screen conversions divide by
    // this.
    return glm::max(target ? Vector2(target->Size()) : Screen::Size(), Vector2(1));
}

std::uint32_t Camera::LayerMask() const {
    // `MaskOf` gives 0 for an empty list, so "all layers" needs its own case. Hidden layers are
    // taken out last and therefore win.
    return (layers.empty() ? ~0u : MaskOf(layers)) & ~MaskOf(hiddenLayers);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return View().RayThrough(point / PixelSize());
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(point / Vector3(PixelSize(), 1));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    return View().WorldToViewport(point);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    return View().ViewportToWorld(point);
}

void Camera::OnEnabled() {
    enabledCameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(enabledCameras, this);
}
