/*
 * Builds one mesh from rectangles and single cells when it is first asked for, and keeps it until
 * SetCells replaces the land.
 */
#include "engine/render/LandRenderer.h"

#include "core/reflection/Describe.h"

DESCRIBE(LandStyle)
    .Field("top", &LandStyle::top)
    .Field("checker", &LandStyle::checker)
    .Field("rim", &LandStyle::rim)
    .Field("earth", &LandStyle::earth)
    .Field("foam", &LandStyle::foam)
    .Field("shallows", &LandStyle::shallows)
    .Field("depth", &LandStyle::depth);

DESCRIBE_PRIVATE(LandRenderer)
    .Field("areas", &LandRenderer::_areas)
    .Field("cells", &LandRenderer::_cells)
    .Field("style", &LandRenderer::_style);

void LandRenderer::SetCells(std::vector<Vector2Int> cells) {
    _areas.clear();
    _cells = std::move(cells);
    // Makes the next call of Shape build the mesh again; without this the old land would stay.
    _shape = nullptr;
}

const std::shared_ptr<const MeshData>& LandRenderer::Shape() const {
    if (_shape)
        return _shape;
    // Works on a copy, so that `_cells` does not grow by the cells of the areas.
    std::vector<Vector2Int> cells = _cells;
    for (const RectInt& area : _areas)
        std::ranges::copy(area.Cells(), std::back_inserter(cells));
    return _shape = std::make_shared<MeshData>(BuildLandMesh(cells, _style));
}

const Material& LandRenderer::DefaultMaterial(int slot) const {
    static const Material surf = [] {
        Material material;
        material.shader = Shader::Unlit;
        material.transparent = true;
        return material;
    }();
    // Slot 0 is lit. The others blend, and keep queue 2000, below TransparentQueue, so they are
    // not sorted by distance.
    return slot == 0 ? MeshRenderer::DefaultMaterial(slot) : surf;
}
