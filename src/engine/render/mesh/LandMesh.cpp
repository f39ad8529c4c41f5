/*
 * Builds the mesh of an island from its grid cells. Each cell gets a flat top, and each side
 * without a neighbour gets a coast: a few stations along the edge, through which fixed
 * cross-sections are swept. Stations at a corner are worked out so that the two coasts meeting
 * there place their points alike, which closes the cliff and the surf without any shared vertices.
 * Cells are all gathered before building starts, because corners depend on diagonal neighbours.
 */
#include "engine/render/mesh/LandMesh.h"

#include "core/maths/Maths.h"

namespace {

using Index = MeshData::Index;

constexpr int LandSlot = 0;
constexpr int SurfSlot = 1;
// Each step turns a headland by 22.5 degrees.
constexpr int CornerSteps = 4;
/// Keeps the surf clear of the water's own surface.
constexpr float SurfLift = 0.02f;

/// A point of the coast's cross-section: x runs out to sea and y up.
struct SectionPoint {
    Vector2 position;
    Vector2 normal;
    Color color;
};

struct Section {
    int slot;
    std::vector<SectionPoint> points;
};

/// A place on the coast. `reach` is how far a cross-section moves for each unit that it runs out to sea.
struct Station {
    // The point on the cell's edge that the cross-section starts from, in x and z.
    Vector2 position;
    Vector2 reach;
    // Turns the section's outward normals; kept apart from `reach`, which is longer and slanted in
    // a bay.
    Vector2 facing;
};

Color Darker(Color color, float share) {
    return color * Color{share, share, share};
}

// At a depth of 0.6 the ledge is at -0.396 and the surf at -0.58. The earth starts higher than the
// rim's foot and further in, and the surf starts behind the earth's foot, so the pieces overlap
// and no gap shows between them.
std::vector<Section> CoastSections(const LandStyle& style) {
    const Vector2 up(0, 1), out(1, 0);
    const float water = -style.depth;
    const float surf = water + SurfLift;
    const float ledge = water * 0.66f;
    return {
        {LandSlot,
         {{{0, 0}, up, style.rim},
          {{0.16f, 0}, up, style.rim},
          {{0.25f, -0.06f}, glm::normalize(out + up), style.rim},
          {{0.26f, -0.17f}, out, Darker(style.rim, 0.92f)}}},
        {LandSlot,
         {{{0.19f, -0.12f}, out, Darker(style.earth, 0.72f)},
          {{0.2f, ledge}, out, style.earth},
          {{0.25f, ledge - 0.03f}, glm::normalize(out + up), style.earth},
          {{0.27f, water}, out, Darker(style.earth, 0.85f)}}},
        {SurfSlot,
         {{{0.2f, surf}, up, style.foam},
          {{0.4f, surf}, up, style.foam},
          {{0.43f, surf}, up, style.shallows},
          {{1, surf}, up, style.shallows.WithAlpha(0)}}},
    };
}

class LandBuilder {
public:
    LandBuilder(std::span<const Vector2Int> cells, const LandStyle& style)
        : _style(style), _sections(CoastSections(style)) {
        // The set drops repeated cells and sorts the rest, so the mesh does not depend on the
        // order given.
        for (const Vector2Int cell : cells)
            _cells.emplace(cell.x, cell.y);
    }

    // Callable only on a temporary, since it moves the mesh out and leaves the builder spent.
    MeshData Build() && {
        for (const auto& [x, z] : _cells) {
            const Vector2Int cell(x, z);
            AddTop(cell);
            for (const Vector2Int outward : {Vector2Int(1, 0), Vector2Int(0, 1), Vector2Int(-1, 0), Vector2Int(0, -1)})
                if (!IsLand(cell + outward))
                    AddCoast(cell, outward);
        }
        return std::move(_mesh);
    }

private:
    bool IsLand(Vector2Int cell) const { return _cells.contains({cell.x, cell.y}); }

    void AddTop(Vector2Int cell) {
        // The lowest bit also works below zero: -1 & 1 is 1, while -1 % 2 would be -1.
        const Color color = (cell.x + cell.y) & 1 ? _style.checker : _style.top;
        // Neighbouring cells differ in colour, so corners are not shared between them.
        const auto corner = [&](int x, int z) {
            return _mesh.AddVertex({{cell.x + x / 2.0f, 0, cell.y + z / 2.0f}, UpAxis, color});
        };
        const Index corners[] = {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
        _mesh.AddQuad(corners[0], corners[1], corners[2], corners[3], LandSlot);
    }

    /// One side of a cell, and the headland at its far end if the coast turns there.
    void AddCoast(Vector2Int cell, Vector2Int outward) {
        const Vector2Int along(-outward.y, outward.x);
        const auto endToward = [&](Vector2Int direction) {
            // Land diagonally ahead means that another coast meets this one at a right angle. Both
            // then reach along the same diagonal: for outward (1, 0) and direction (0, 1) that is
            // (1, -1), so a point 0.27 out is also 0.27 back from the other cliff.
            const bool inBay = IsLand(cell + direction + outward);
            const Vector2 position = Vector2(cell) + Vector2(outward + direction) / 2.0f;
            return Station{position, inBay ? outward - direction : outward, outward};
        };

        std::vector<Station> stations{endToward(-along), endToward(along)};
        // Only this end gets the headland; the side round the corner starts where it stops, so
        // nothing is built twice.
        if (!IsLand(cell + along) && !IsLand(cell + along + outward)) {
            for (int step = 1; step <= CornerSteps; ++step) {
                const float angle = Maths::Pi / 2 * step / CornerSteps;
                const Vector2 facing = Vector2(outward) * std::cos(angle) + Vector2(along) * std::sin(angle);
                // All steps stay on the corner point and only turn, the last one facing `along`,
                // as the next side does.
                stations.push_back({stations.back().position, facing, facing});
            }
        }
        for (const Section& section : _sections)
            Sweep(section, stations);
    }

    // A plain side has 2 stations, so a section of 4 points gives 8 vertices and 3 quads; with a
    // headland it has 6 stations, giving 24 vertices and 15 quads.
    void Sweep(const Section& section, std::span<const Station> stations) {
        // Vertices are added station by station, so going back by `stride` finds the same point at
        // the station before. The first station and the first point have nothing behind them to
        // join to.
        const auto stride = static_cast<Index>(section.points.size());
        for (const Station& station : stations) {
            for (const SectionPoint& point : section.points) {
                const Vector2 ground = station.position + station.reach * point.position.x;
                const Vector2 facing = station.facing * point.normal.x;
                const Index index = _mesh.AddVertex(
                    {{ground.x, point.position.y, ground.y}, {facing.x, point.normal.y, facing.y}, point.color});
                if (&station != &stations.front() && &point != &section.points.front())
                    _mesh.AddQuad(index, index - 1, index - 1 - stride, index - stride, section.slot);
            }
        }
    }

    // Only a reference, so the style must outlive the builder.
    const LandStyle& _style;
    std::vector<Section> _sections;
    std::set<std::pair<int, int>> _cells;
    MeshData _mesh;
};

} // namespace

MeshData BuildLandMesh(std::span<const Vector2Int> cells, const LandStyle& style) {
    return LandBuilder(cells, style).Build();
}
