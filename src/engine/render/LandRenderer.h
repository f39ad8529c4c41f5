#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/LandMesh.h"

/// Draws a set of cells as one island: chequered grass, an earth cliff and surf.
class LandRenderer : public MeshRenderer {
public:
    /// Replaces the land; the cell (x, z) lies around the local point (x, 0, z).
    void SetCells(std::vector<Vector2Int> cells);

protected:
    const std::shared_ptr<const MeshData>& Shape() const override;
    const Material& DefaultMaterial(int slot) const override;

private:
    friend Description<LandRenderer>;

    /// Rectangles of land cells, by (x, z) on the board, added to those of `cells`.
    std::vector<RectInt> _areas;
    /// Single cells of land, by (x, z) on the board, added to those of `areas`; empty with no areas draws nothing.
    std::vector<Vector2Int> _cells;
    /// The colours of the grass, rim, cliff, foam and shallows, and how deep the water lies.
    LandStyle _style;
    mutable std::shared_ptr<const MeshData> _shape;
};
