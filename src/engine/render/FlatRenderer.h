#pragma once

#include "engine/render/Renderer.h"

class CameraView;
class QuadList;

/// Which way a sprite or a text in the world turns.
enum class Facing {
    /// Lies in its object's xy plane and reads from -z.
    Object,
    /// Turns to each camera.
    Camera,
    /// Turns to each camera and stands on its object's position, like a cardboard figure on the board.
    Standing,
};

/// A renderer of sprites and text. Of its material it uses the colour, the saturation and the render queue.
class FlatRenderer : public Renderer {
public:
    /// Panels and glyphs are designed in interface pixels, and this many of those make a world unit.
    static constexpr float PixelsPerUnit = 100;

    void Submit(DrawQueue& queue) const override;
    /// Adds its quads in world space, setting the list's transform as it needs.
    virtual void Draw(QuadList& list, const CameraView& view) const = 0;

protected:
    /// A rectangle of `size` world units, measured in `unit`s, whose `pivot` lies on the object's origin. A standing
    /// one always has its foot there.
    static Rect PivotedRect(Vector2 size, Vector2 pivot, Facing facing, float unit);
    /// The bounds of a rectangle, in units around the object's origin, that faces that way.
    Bounds BoundsOf(const Rect& rect, Facing facing) const;
    /// Takes pixels around the object's origin into the world, for a picture that is `height` units high.
    Matrix4 PixelsToWorld(Facing facing, float height, const CameraView& view) const;

    const Material& DefaultMaterial(int slot) const override;
};
