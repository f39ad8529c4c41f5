#include "engine/render/FlatRenderer.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/camera/CameraView.h"
#include "engine/render/DrawQueue.h"

#include <glm/gtc/matrix_transform.hpp>

DESCRIBE_ENUM(Facing, Object, Camera, Standing);

namespace {

// As shares of a standing picture's height. It sinks so that it covers the middle of its cell, and is drawn nearer
// than it stands so that it cuts neither into the ground nor, leaning back, into what is behind it.
constexpr float StandingSink = 0.2f;
constexpr float StandingPull = 0.55f;

/// The direction, on the screen, in which the object's up axis points: a picture rocks when its object does.
Vector2 UpOnScreen(Vector3 objectUp, const CameraView& view) {
    constexpr float Shortest = 0.01f;
    const Vector2 up = glm::conjugate(view.Rotation()) * Maths::Normalized(objectUp);
    return glm::length(up) < Shortest ? Vector2(0, 1) : glm::normalize(up);
}

} // namespace

void FlatRenderer::Submit(DrawQueue& queue) const {
    queue.AddFlat(*this);
}

Rect FlatRenderer::PivotedRect(Vector2 size, Vector2 pivot, Facing facing, float unit) {
    const Vector2 anchor(pivot.x, facing == Facing::Standing ? 0 : pivot.y);
    return Rect::FromMinMax(-anchor * size * unit, (1.0f - anchor) * size * unit);
}

Bounds FlatRenderer::BoundsOf(const Rect& rect, Facing facing) const {
    const Matrix4& toWorld = Owner().LocalToWorld();
    if (facing == Facing::Object)
        return Bounds{{rect.Center(), 0}, {rect.Size(), 0}}.Transformed(toWorld);

    const Vector2 scale(glm::length(toWorld[0]), glm::length(toWorld[1]));
    const float width = 2 * std::max(-rect.x, rect.XMax()) * scale.x;
    return {Vector3(toWorld[3]) + UpAxis * rect.Center().y * scale.y, {width, rect.height * scale.y, width}};
}

Matrix4 FlatRenderer::PixelsToWorld(Facing facing, float height, const CameraView& view) const {
    const Matrix4& toWorld = Owner().LocalToWorld();
    if (facing == Facing::Object)
        return glm::scale(toWorld, Vector3(1 / PixelsPerUnit));

    const Vector2 lean = UpOnScreen(toWorld[1], view);
    const Vector3 right = view.Rotation() * Vector3(lean.y, -lean.x, 0) * glm::length(toWorld[0]);
    const Vector3 up = view.Rotation() * Vector3(lean, 0) * glm::length(toWorld[1]);
    Matrix4 facingView(Vector4(right, 0) / PixelsPerUnit, Vector4(up, 0) / PixelsPerUnit, Vector4(view.Forward(), 0),
                       toWorld[3]);
    if (facing == Facing::Camera)
        return facingView;

    facingView[3] -= Vector4(up * height * StandingSink, 0);
    return view.PullForward(toWorld[3], glm::length(up) * height * StandingPull) * facingView;
}

const Material& FlatRenderer::DefaultMaterial(int) const {
    static const Material unlit = [] {
        Material material;
        material.shader = Shader::Unlit;
        material.transparent = true;
        material.renderQueue = Material::TransparentQueue;
        return material;
    }();
    return unlit;
}
