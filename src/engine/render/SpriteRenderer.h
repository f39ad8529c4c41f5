#pragma once

#include "engine/render/FlatRenderer.h"

class Sprite;

/// Draws a sprite in the world. A picture keeps its shape within `size`; a panel sprite stretches to it.
class SpriteRenderer : public FlatRenderer {
public:
    Bounds WorldBounds() const override;
    void Draw(QuadList& list, const CameraView& view) const override;

    /// The picture or panel to draw; null draws nothing.
    Sprite* sprite = nullptr;
    /// Which way the sprite turns: flat on its object, towards the camera, or standing up towards it.
    Facing facing = Facing::Object;
    /// In world units.
    Vector2 size{1, 1};
    /// Multiplies the sprite's colours, and its alpha its opacity; white leaves them as painted.
    Color color = Color::White;
    /// The point of it that lies on the object's origin; (0, 0.5) makes a bar that grows to the right.
    /// A standing sprite always has its foot there.
    Vector2 pivot{0.5f, 0.5f};
};
