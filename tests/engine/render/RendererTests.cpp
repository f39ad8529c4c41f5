/*
 * Covers who owns a renderer's materials, what a draw queue collects for a camera, and how
 * particle systems live and end. Objects are spawned from JSON into the fixture's world, and a
 * queue is then built directly from a camera view, so nothing has to be drawn to see what would
 * be. The particle tests run the world for set times and count what is alive.
 */
#include "engine/render/DrawQueue.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "platform/Random.h"
#include "support/engine/EngineTest.h"

namespace {

class RendererTest : public EngineTest {
protected:
    MeshRenderer& SpawnStove() {
        return Spawn<MeshRenderer>(R"({"MeshRenderer": {"mesh": "Meshes/Stove", "material": "Materials/Lit"}})");
    }
};

TEST_F(RendererTest, OwnMaterialsTintOneRendererAndSurviveASwap) {
    MeshRenderer& tinted = SpawnStove();
    const MeshRenderer& other = SpawnStove();
    // Asking for own materials gives this renderer copies in place of the shared material, which
    // is why the other stove stays white.
    const std::vector<Material*> own = tinted.OwnMaterials();
    own.at(0)->color = Color::Red;
    EXPECT_EQ(other.MaterialIn(0).color, Color::White);

    Material& greyedOut = Content::Load<Material>("Materials/GreyedOut");
    tinted.SetMaterial(&greyedOut);
    EXPECT_EQ(&tinted.MaterialIn(0), &greyedOut);
    tinted.SetMaterials(own);
    // Handing the copies back must not copy them again, or the red set through the first pointers
    // would no longer reach the renderer.
    EXPECT_EQ(tinted.OwnMaterials(), own);
    EXPECT_EQ(tinted.MaterialIn(0).color, Color::Red);
}

TEST_F(RendererTest, ACloneDoesNotLeanOnItsOriginalsCopies) {
    MeshRenderer& original = SpawnStove();
    // Sets the copies as if they were ordinary materials, the case in which a clone could end up
    // pointing at them.
    original.SetMaterials(original.OwnMaterials());
    const MeshRenderer* clone = Instantiate(&original);
    Destroy(original.Owner());
    // Gives the destruction time to happen, so that the original is gone when the clone is asked.
    RunFrames(2);
    EXPECT_EQ(&clone->MaterialIn(0), &Content::Load<Material>("Materials/Lit"));
}

// The first two stoves are drawn. The others are disabled, far to the side, behind the camera at
// -10, and on a layer that the mask leaves out.
TEST_F(RendererTest, TintedCopiesShareOneCallAndWhatCannotShowIsLeftOut) {
    SpawnStove();
    SpawnStove().OwnMaterial().color = Color::Red;
    SpawnStove().SetEnabled(false);
    SpawnStove().Owner().SetPosition({50, 0, 0});
    SpawnStove().Owner().SetPosition({0, 0, -20});
    SpawnStove().Owner().SetLayer(Layer("Showcase"));

    const DrawQueue queue(CameraView({0, 0, -10}, NoRotation, {}, 1), Layer().Mask(), 720);
    ASSERT_EQ(queue.Items().size(), 1u);
    // The red copy differs from the shared material only in colour, so both stoves fit in one item
    // as two instances.
    EXPECT_EQ(queue.Items()[0].instances.size(), 2u);
}

TEST_F(RendererTest, AMeshTurnsLeanOnlyWhereItShowsSmall) {
    AddContent("Plain", R"({"$type": "Mesh", "parts": [["Box"]]})");
    AddContent("Round", R"({"$type": "Mesh", "lean": "Plain", "leanBelow": 50, "parts": [["Sphere"]]})");
    MeshRenderer& round = Spawn<MeshRenderer>(R"({"MeshRenderer": {"mesh": "Round"}})");
    const Mesh& mesh = Content::Load<Mesh>("Round");
    // Ten units high, so 72 pixels to a unit on a picture 720 high.
    const Lens lens{.orthographic = true, .orthographicSize = 5};
    // Gives the mesh data that the queue picked for a picture of this height. The pointer is only
    // compared, as the queue is gone by then.
    const auto drawn = [&](float pixelsHigh) {
        const DrawQueue queue(CameraView({0, 0, -10}, NoRotation, lens, 1), Layer().Mask(), pixelsHigh);
        EXPECT_EQ(queue.Items().size(), 1u);
        return queue.Items().empty() ? nullptr : queue.Items()[0].state.mesh->get();
    };
    EXPECT_EQ(drawn(720), mesh.Data().get());
    // 400 pixels for ten units make 40 to a unit, under the limit of 50. Doubling the scale brings
    // it to 80, so the full mesh returns at the same picture height.
    EXPECT_EQ(drawn(400), mesh.lean->Data().get());
    round.Owner().SetLocalScale(Vector3(2));
    EXPECT_EQ(drawn(400), mesh.Data().get());
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, AOneShotOutlastsItsChildrenAndLeavesTheGamesDiceAlone) {
    // Seeding twice lets the test see the first roll and then put it back. If the effect drew from
    // the game's generator, the roll at the end would be a later one.
    platform.random.Seed(7);
    const float nextRoll = Random::Value();
    platform.random.Seed(7);
    const Ref<ParticleSystem> effect = Spawn<ParticleSystem>(R"({
        "ParticleSystem": {"sprites": ["⭐"], "burst": 5, "life": 0.5, "destroyWhenDone": true},
        "/Smoke": {"ParticleSystem": {"sprites": ["⭐"], "burst": 1, "life": 1}}})");
    RunFrames();
    EXPECT_EQ(effect->ParticleCount(), 5);
    // Past the parent's 0.5 seconds but not the child's 1, so the effect is empty and must still
    // exist.
    RunSeconds(0.8f);
    EXPECT_EQ(effect->ParticleCount(), 0);
    // Now 1.1 seconds in all, and the child's particle has ended too.
    RunSeconds(0.3f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random::Value(), nextRoll);
}

TEST_F(ParticleTest, ALoopRunsFromPlayToStop) {
    ParticleSystem& loop = Spawn<ParticleSystem>(
        R"({"ParticleSystem": {"sprites": ["⭐"], "loop": true, "rate": 10, "life": 2, "playOnEnable": false}})");
    RunSeconds(1);
    EXPECT_FALSE(loop.IsPlaying());
    loop.Play();
    // Longer than one life, so births and deaths balance at 10 a second * 2 seconds = 20
    // particles.
    RunSeconds(5);
    EXPECT_NEAR(loop.ParticleCount(), 20, 1);
    loop.Stop();
    // Nothing new is born after the stop, and half of the 20 are still younger than 2 seconds.
    RunSeconds(1);
    EXPECT_NEAR(loop.ParticleCount(), 10, 1);
    // By 2.1 seconds after the stop the youngest particle has ended, and only then does the loop
    // have to count as finished.
    RunSeconds(1.1f);
    EXPECT_FALSE(loop.IsPlaying());
}

} // namespace
