/*
 * Converts points between world and viewport, builds the clip matrix and culls boxes for a camera
 * that looks along its third axis. The constructor reduces lens and aspect to `_spread`, from
 * which `HalfSizeAt` gives the size of the view at a depth. Projection, rays and culling all build
 * on these, so they agree with each other.
 */
#include "engine/camera/CameraView.h"

#include "core/maths/Maths.h"

#include <glm/gtc/matrix_transform.hpp>

Lens Lens::Blend(const Lens& from, const Lens& to, float t) {
    return {t < 0.5f ? from.orthographic : to.orthographic, Maths::Lerp(from.orthographicSize, to.orthographicSize, t),
            Maths::Lerp(from.fieldOfView, to.fieldOfView, t), Maths::Lerp(from.nearClipPlane, to.nearClipPlane, t),
            Maths::Lerp(from.farClipPlane, to.farClipPlane, t)};
}

CameraView::CameraView(Vector3 position, Quaternion rotation, const Lens& lens, float aspect)
    : _position(position), _rotation(rotation), _axes(glm::mat3_cast(rotation)), _lens(lens) {
    // For perspective this is half the height at depth 1: 60 degrees give 0.577, and so 5.77 at
    // depth 10.
    const float height = lens.orthographic ? lens.orthographicSize : std::tan(lens.fieldOfView * Maths::Deg2Rad / 2);
    _spread = {height * aspect, height};
}

Matrix4 CameraView::WorldToClip() const {
    const float near = _lens.nearClipPlane;
    const float far = _lens.farClipPlane;
    const Vector2 half = HalfSizeAt(near);
    const Matrix4 projection = _lens.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                                  : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
    return projection * glm::translate(Matrix4(glm::transpose(_axes)), -_position);
}

Vector3 CameraView::WorldToViewport(Vector3 point) const {
    // A vector times a matrix multiplies by the transpose, which for a rotation is the inverse.
    const Vector3 local = (point - _position) * _axes;
    // At depth 0 a perspective view has no size to divide by.
    if (!_lens.orthographic && local.z == 0)
        return {};
    return {Vector2(local) / HalfSizeAt(local.z) / 2.0f + 0.5f, local.z};
}

Vector3 CameraView::ViewportToWorld(Vector3 point) const {
    return _position + _axes * Vector3((Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
}

Ray CameraView::RayThrough(Vector2 viewportPoint) const {
    const Vector2 lean = _lens.orthographic ? Vector2(0) : (viewportPoint * 2.0f - 1.0f) * _spread;
    return {ViewportToWorld({viewportPoint, _lens.nearClipPlane}), _axes * glm::normalize(Vector3(lean, 1))};
}

bool CameraView::MaySee(const Bounds& bounds) const {
    const Vector3 center = (bounds.center - _position) * _axes;
    // How far the box reaches along each of the camera's axes. Absolute values keep its sides from
    // cancelling each other out.
    const Vector3 reach = bounds.Extents() * glm::mat3(glm::abs(_axes[0]), glm::abs(_axes[1]), glm::abs(_axes[2]));
    if (center.z + reach.z < _lens.nearClipPlane || center.z - reach.z > _lens.farClipPlane)
        return false;
    // Measured at the box's far side, where a perspective view is widest. A box just outside may
    // therefore pass, but one that shows is not dropped.
    const Vector2 half = HalfSizeAt(center.z + reach.z);
    return std::abs(center.x) - reach.x <= half.x && std::abs(center.y) - reach.y <= half.y;
}

Matrix4 CameraView::PullForward(Vector3 point, float distance) const {
    const float depth = Depth(point);
    // Stop well short of the near plane, which would cut the thing away.
    distance = std::min(distance, (depth - _lens.nearClipPlane) / 2);
    if (distance <= 0)
        return Matrix4(1);
    if (_lens.orthographic)
        return glm::translate(Matrix4(1), -Forward() * distance);

    // Scaling about the camera keeps directions from it: at depth 10 a distance of 2 gives 0.8, so
    // the thing stands at 8 and is 0.8 times as large.
    const float shrink = 1 - distance / depth;
    return glm::scale(glm::translate(Matrix4(1), _position * (1 - shrink)), Vector3(shrink));
}
