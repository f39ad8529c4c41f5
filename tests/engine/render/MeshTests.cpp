/*
 * Checks the generated geometry of meshes and land by measuring it, not by comparing vertices. A
 * signed volume shows whether a solid is closed and faces outward, and the bounds show whether it
 * fills its size. Faulty parts must be reported while the mesh is loaded.
 */
#include "engine/render/LandRenderer.h"
#include "engine/render/Mesh.h"
#include "support/engine/EngineTest.h"

namespace {

using MeshTest = EngineTest;
using testing::HasSubstr;

/// Positive only if the surface is closed and its triangles face outward.
float Volume(const MeshData& mesh) {
    // Measured from a point off the origin, so that a missing face shows.
    const Vector3 apex(3, 5, 7);
    // Adds up the signed tetrahedra between the apex and each triangle, each a sixth of a triple
    // product. On a closed surface the parts outside the solid cancel, so the apex does not
    // matter.
    float volume = 0;
    const std::vector<MeshData::Index>& indices = mesh.Slots().at(0);
    const auto corner = [&](size_t i) { return mesh.Vertices()[indices[i]].position - apex; };
    for (size_t i = 0; i < indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST_F(MeshTest, SolidsAreClosedAndFillTheirSize) {
    const Vector3 size(2, 4, 1);
    // The full box is 2 * 4 * 1 = 8, and other volumes follow from it: a cylinder fills pi / 4 of
    // it, or 6.28, and a roof or wedge half. With a taper of 0.5 the top is 1 by 0.5, giving 4 / 3
    // * (2 + 0.5 + 1) = 4.67.
    const std::pair<MeshPart, float> solids[] = {
        {{.shape = MeshShape::Box}, 8},
        {{.shape = MeshShape::Box, .bevel = 0.1f}, 7.87f},
        {{.shape = MeshShape::Box, .taper = 0.5f}, 4.67f},
        {{.shape = MeshShape::Sphere}, 4.19f},
        {{.shape = MeshShape::Cylinder}, 6.28f},
        {{.shape = MeshShape::Cone}, 2.09f},
        {{.shape = MeshShape::Capsule}, 5.24f},
        {{.shape = MeshShape::Roof}, 4},
        {{.shape = MeshShape::Wedge}, 4},
    };
    for (const auto& [part, volume] : solids) {
        Mesh mesh;
        mesh.parts = {part};
        mesh.parts[0].size = size;
        // Enough sides for the facets of round shapes to stay within 0.03 of the true volume.
        mesh.parts[0].sides = 64;
        EXPECT_NEAR(Volume(*mesh.Data()), volume, 0.03f) << "shape " << static_cast<int>(part.shape);
        EXPECT_LT(glm::distance(mesh.Data()->LocalBounds().size, size), 0.001f);
    }
}

TEST_F(MeshTest, PartsRepeatMirrorAndNest) {
    AddContent("Brick", R"({"$type": "Mesh", "parts": [["Box"]]})");
    AddContent("Walls", R"({"$type": "Mesh", "parts": [
        {"mesh": "Brick", "position": [2, 0, 0], "size": [1, 2, 1], "count": 3, "step": [0, 0, 1], "mirrorX": true}]})");
    const MeshData& walls = *Content::Load<Mesh>("Walls").Data();
    // The copies stand at z = 0, 1 and 2, so the walls reach from -0.5 to 2.5, and the mirror
    // image sits at x = -2.
    EXPECT_EQ(walls.LocalBounds(), Bounds::FromMinMax({-2.5f, -1, -0.5f}, {2.5f, 1, 2.5f}));
    // Three bricks of volume 2 on each side make 12. Mirrored triangles left inside out would
    // count as negative and cancel the others.
    EXPECT_NEAR(Volume(walls), 12, 0.01f);
}

TEST_F(MeshTest, FaultyPartsAreContentErrors) {
    AddContent("Flat", R"({"$type": "Mesh", "parts": [["Box"], ["Box", 0, [1, 0, 1]]]})");
    // A mesh that contains itself would never finish building, so it must end in a fault that
    // names it.
    AddContent("Endless", R"({"$type": "Mesh", "parts": [{"mesh": "Endless"}]})");
    AddContent("NoLean", R"({"$type": "Mesh", "leanBelow": 40, "parts": [["Box"]]})");
    EXPECT_THAT([] { Content::Load<Mesh>("NoLean"); }, testing::ThrowsMessage<ContentError>(HasSubstr("leanBelow")));
    EXPECT_THAT([] { Content::Load<Mesh>("Flat"); }, testing::ThrowsMessage<ContentError>(HasSubstr("parts[1].size")));
    EXPECT_THAT([] { Content::Load<Mesh>("Endless"); }, testing::ThrowsMessage<ContentError>(HasSubstr("Endless")));
}

TEST_F(MeshTest, LandFollowsItsCells) {
    LandRenderer& land = Spawn<LandRenderer>(R"({"LandRenderer": {"areas": [[0, 0, 3, 5]]}})");
    // Cells are centred on whole numbers: x from 0 to 2 has its middle at 1, and z from 0 to 4 at
    // 2.
    EXPECT_EQ(land.WorldBounds().center.x, 1);
    EXPECT_EQ(land.WorldBounds().center.z, 2);
    EXPECT_NEAR(land.WorldBounds().Max().y, 0, 0.001f);
    // SetCells replaces the areas; had it added to them, the centre would lie between the old land
    // and the new cell.
    land.SetCells({{-7, 4}});
    EXPECT_EQ(land.WorldBounds().center.x, -7);
}

} // namespace
