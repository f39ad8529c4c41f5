#pragma once

#include "engine/render/Renderer.h"

class Mesh;
class MeshData;

/// Draws a mesh, by default lit and in the mesh's own colours.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    int SlotCount() const override;
    void Submit(DrawQueue& queue) const override;

    /// The shape to draw; null draws nothing.
    Mesh* mesh = nullptr;
    /// Multiplies the material's colour, so that one mesh and material can serve in many shades.
    Color color = Color::White;
    /// The part of the material's texture that a quad shows.
    Rect uvRect{0, 0, 1, 1};

protected:
    /// Null when there is nothing to draw.
    virtual const std::shared_ptr<const MeshData>& Shape() const;
    /// The mesh's lean shape where it shows small enough, and otherwise `Shape()`.
    const std::shared_ptr<const MeshData>& ShapeSeenAt(const DrawQueue& queue, const Matrix4& toWorld) const;
    const Material& DefaultMaterial(int slot) const override;
};
