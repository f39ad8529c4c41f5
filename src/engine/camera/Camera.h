#pragma once

#include "core/maths/Color.h"
#include "engine/camera/CameraView.h"
#include "engine/scene/Component.h"

class Material;
class RenderTexture;

/// Draws the world from its object's pose, on the screen or into a texture.
/// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
class Camera : public Component {
public:
    /// Raised as each camera is about to draw.
    static GameStatic<Event<Camera&>> BeginRendering;

    /// The enabled camera marked `isMain`, or null.
    static Camera* Main();
    /// The enabled cameras in the order they draw: those with a target first, then by `order`.
    static std::vector<Ref<Camera>> All();

    CameraView View() const;
    /// The size of its target, or of the screen.
    Vector2 PixelSize() const;
    std::uint32_t LayerMask() const;

    Ray ScreenPointToRay(Vector2 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;

    /// The camera that taps on the world and screen positions of world things go by; mark only one.
    bool isMain = false;
    /// Perspective or orthographic, with its angle or size and its near and far limits.
    Lens lens;
    /// The layers it draws; empty for all of them.
    std::vector<std::string> layers;
    /// Layers it leaves out even when `layers` names them.
    std::vector<std::string> hiddenLayers;
    /// Without one it draws over what earlier cameras drew.
    std::optional<Color> clearColor = Color::Clear;
    /// Among cameras that draw on the screen, higher ones draw later, over the lower.
    int order = 0;
    /// A picture to draw into in place of the screen; none draws on the screen.
    Ref<RenderTexture> target;
    /// A `Shader::MultiplyMask` material to apply to the finished picture.
    Ref<Material> imageEffect;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
