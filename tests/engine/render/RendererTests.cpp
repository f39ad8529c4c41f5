#include "engine/render/DrawQueue.h"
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
    const std::vector<Material*> own = tinted.OwnMaterials();
    own.at(0)->color = Color::Red;
    EXPECT_EQ(other.MaterialIn(0).color, Color::White);

    Material& greyedOut = Content::Load<Material>("Materials/GreyedOut");
    tinted.SetMaterial(&greyedOut);
    EXPECT_EQ(&tinted.MaterialIn(0), &greyedOut);
    tinted.SetMaterials(own);
    EXPECT_EQ(tinted.OwnMaterials(), own);
    EXPECT_EQ(tinted.MaterialIn(0).color, Color::Red);
}

TEST_F(RendererTest, ACloneDoesNotLeanOnItsOriginalsCopies) {
    MeshRenderer& original = SpawnStove();
    original.SetMaterials(original.OwnMaterials());
    const MeshRenderer* clone = Instantiate(&original);
    Destroy(original.Owner());
    RunFrames(2);
    EXPECT_EQ(&clone->MaterialIn(0), &Content::Load<Material>("Materials/Lit"));
}

TEST_F(RendererTest, TintedCopiesShareOneCallAndWhatCannotShowIsLeftOut) {
    SpawnStove();
    SpawnStove().OwnMaterial().color = Color::Red;
    SpawnStove().SetEnabled(false);
    SpawnStove().Owner().SetPosition({50, 0, 0});
    SpawnStove().Owner().SetPosition({0, 0, -20});
    SpawnStove().Owner().SetLayer(Layer("Showcase"));

    const DrawQueue queue(CameraView({0, 0, -10}, NoRotation, {}, 1), Layer().Mask());
    ASSERT_EQ(queue.Items().size(), 1u);
    EXPECT_EQ(queue.Items()[0].instances.size(), 2u);
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, AOneShotOutlastsItsChildrenAndLeavesTheGamesDiceAlone) {
    platform.random.Seed(7);
    const float nextRoll = Random::Value();
    platform.random.Seed(7);
    const Ref<ParticleSystem> effect = Spawn<ParticleSystem>(R"({
        "ParticleSystem": {"sprites": ["⭐"], "burst": 5, "life": 0.5, "destroyWhenDone": true},
        "/Smoke": {"ParticleSystem": {"sprites": ["⭐"], "burst": 1, "life": 1}}})");
    RunFrames();
    EXPECT_EQ(effect->ParticleCount(), 5);
    RunSeconds(0.8f);
    EXPECT_EQ(effect->ParticleCount(), 0);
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
    RunSeconds(5);
    EXPECT_NEAR(loop.ParticleCount(), 20, 1);
    loop.Stop();
    RunSeconds(1);
    EXPECT_NEAR(loop.ParticleCount(), 10, 1);
    RunSeconds(1.1f);
    EXPECT_FALSE(loop.IsPlaying());
}

} // namespace
