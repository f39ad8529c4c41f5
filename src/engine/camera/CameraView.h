#pragma once

#include "core/maths/Geometry.h"

/// How a camera projects the world.
struct Lens {
    /// Draws without perspective, so that far things look as large as near ones, with `orthographicSize`.
    bool orthographic = false;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    /// The vertical angle of a perspective view, in degrees.
    float fieldOfView = 60;
    /// Distance in world units before the camera inside which nothing is drawn.
    float nearClipPlane = 0.3f;
    /// Distance in world units beyond which nothing is drawn.
    float farClipPlane = 1000;

    /// A projection cannot be blended, so it switches half way.
    static Lens Blend(const Lens& from, const Lens& to, float t);
};

/// What a camera sees at one moment. Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right;
/// their z is the distance in front of the camera.
class CameraView {
public:
    CameraView(Vector3 position, Quaternion rotation, const Lens& lens, float aspect);

    Vector3 Position() const { return _position; }
    Quaternion Rotation() const { return _rotation; }
    Vector3 Forward() const { return _axes[2]; }
    Matrix4 WorldToClip() const;

    float Depth(Vector3 point) const { return glm::dot(point - _position, Forward()); }
    /// The height of the view, in world units, at the depth of `point`.
    float HeightAt(Vector3 point) const { return 2 * HalfSizeAt(Depth(point)).y; }
    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    /// Starts on the near clip plane.
    Ray RayThrough(Vector2 viewportPoint) const;
    /// False only when no part of the box can show.
    bool MaySee(const Bounds& bounds) const;
    /// Brings what stands at `point` nearer by up to `distance` without changing how it looks from here.
    Matrix4 PullForward(Vector3 point, float distance) const;

private:
    /// Half the width and height of the view at a depth.
    Vector2 HalfSizeAt(float depth) const { return _lens.orthographic ? _spread : _spread * depth; }

    Vector3 _position;
    Quaternion _rotation;
    glm::mat3 _axes;
    Lens _lens;
    Vector2 _spread;
};
