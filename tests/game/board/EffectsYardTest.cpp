/*
 * Checks small scene components, from item actions and motions to cameras, clouds and widgets, by
 * switching on parts of a test scene in a running game and stepping time until their effect can be
 * measured. EffectsYardTest starts the game before it places the yard, and its tests reach the
 * parts by path. BeachcomberTest adds its item kind before the start and follows it by script from
 * home to the cove.
 */
#include "drive/Board.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/content/Content.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "game/board/actions/ItemActions.h"
#include "game/board/effects/ItemEffects.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/land/Clouds.h"
#include "game/board/land/ClusterCompanions.h"
#include "game/board/land/TapToClear.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/board/overlays/Healthbar.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/kitchen/travel/MapPaths.h"
#include "game/menus/effects/Motions.h"
#include "game/menus/effects/Pulses.h"
#include "game/menus/effects/Relays.h"
#include "game/progression/stats/MutableValueStat.h"
#include "support/TestPaths.h"
#include "support/game/GameTest.h"

#include "support/game/SampleItems.h"
#include <fstream>
#include <stdexcept>

using namespace SampleItems;

namespace {

/// `tests/content/Scenes/EffectsYard`, placed into the home level of a new game.
class EffectsYardTest : public GameTest {
protected:
    EffectsYardTest() {
        player.Start();
        std::ifstream in(SourcePath("tests/content/Scenes/EffectsYard.json"));
        AddContent("Yard/Effects", {std::istreambuf_iterator<char>(in), {}});
        yard = Instantiate(&Content::Load<SceneObject>("Yard/Effects"));
    }

    // Throws for a part that has already removed itself as well as for a mistyped path. Tests that
    // expect a part to vanish therefore hold a Ref to it or ask yard->Find().
    SceneObject& At(const char* path) const {
        SceneObject* found = yard->Find(path);
        if (!found)
            throw std::runtime_error(std::string("The yard has no ") + path);
        return *found;
    }
    template <class T>
    T& Of(const char* path) const {
        return At(path).RequireComponent<T>();
    }

    Ref<SceneObject> yard;
};

// Measures the container of the drawn model, which is what a pulse scales.
float ModelScale(const BaseItemScript& item) {
    return item.Renderer()->RenderQuadsContainer->LocalScale().x;
}

TEST_F(EffectsYardTest, BoundActionsMakePulseTapAndRemoveItems) {
    Of<CreateItems>("Actions/Create").Activate();
    player.RunFrames(2);
    const std::vector<BaseItemScript*> flour = Board::ItemsNamed("Flour");
    ASSERT_EQ(flour.size(), 2u);
    // The action removes its own object once it has run.
    EXPECT_FALSE(yard->Find("Actions/Create"));

    PulseItem& pulse = Of<PulseItem>("Actions/Pulse");
    pulse.Activate();
    float largest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        player.RunFrames(1);
        // Keeps the largest scale seen over 40 frames, so the test need not know on which frame
        // the pulse peaks.
        largest = std::max(largest, ModelScale(*flour[1]));
    }
    EXPECT_GT(largest, 1.05f);
    pulse.Deactivate();
    player.RunFrames(2);
    EXPECT_NEAR(ModelScale(*flour[1]), 1, 0.001f);

    // Only land that can be opened now is made to beckon.
    CloudFlash& flash = Of<CloudFlash>("Actions/Flash");
    flash.Activate();
    const SceneObject& level = GameLevel::Current()->Owner();
    EXPECT_TRUE(level.Find("Glade")->RequireComponent<TapToClear>().enableScaling);
    EXPECT_FALSE(level.Find("Hilltop")->RequireComponent<TapToClear>().enableScaling);
    flash.Deactivate();
    EXPECT_FALSE(level.Find("Glade")->RequireComponent<TapToClear>().enableScaling);

    // This action runs as soon as its object is switched on, without a call to Activate(). It
    // takes one of the two Flour items.
    At("Actions/Destroy").SetActive(true);
    player.RunFrames(2);
    EXPECT_EQ(Board::ItemsNamed("Flour").size(), 1u);

    // A tap on flour puts it into the pantry.
    Of<AutoTapItem>("Actions/Tap").Activate();
    Drive(R"(wait until items "Flour" 0)");
}

TEST_F(EffectsYardTest, ThingsSpinPulseAndVanishByThemselves) {
    // Taken while the object exists; the Ref turns false once it is destroyed, whereas At() would
    // throw.
    const Ref<SceneObject> arrival = At("Motion/Arrival");
    Of<PulseObject>("Motion/Beat").StartPulsing();
    At("Motion/Chime").SetActive(true);
    EXPECT_TRUE(Of<AudioSource>("Motion/Chime").IsPlaying());

    player.RunSeconds(0.25f);
    // A quarter of a beat is its peak: half as large again.
    EXPECT_NEAR(At("Motion/Beat/Heart").LocalScale().x, 1.5f, 0.06f);
    // Frame 2 of a sheet of four by two is the third tile of its top row.
    const Rect uv = Of<MeshRenderer>("Motion/Sheet").uvRect;
    // The third of four columns starts at 2/4, and the top one of two rows at 1/2 because v is
    // counted from the bottom.
    EXPECT_NEAR(uv.x, 0.5f, 0.001f);
    EXPECT_NEAR(uv.y, 0.5f, 0.001f);
    EXPECT_NEAR(uv.width, 0.25f, 0.001f);

    player.RunSeconds(0.3f);
    // The spinner turns about its up axis and the glow about its forward axis, a quarter turn a second each.
    EXPECT_NEAR(At("Motion/Spinner").Forward().y, 0, 0.001f);
    // After 0.55 seconds in all the turn is about 50 degrees, whose cosine is 0.65, so 0.8 leaves
    // a margin for frame steps.
    EXPECT_LT(At("Motion/Spinner").Forward().z, 0.8f);
    EXPECT_NEAR(At("Motion/Glow").Forward().z, 1, 0.001f);
    EXPECT_LT(At("Motion/Glow").Up().y, 0.8f);
    EXPECT_NEAR(At("Motion/Pinata").Position().y, 2, 0.001f);
    // The animation component takes itself off when it has finished; the object stays.
    EXPECT_FALSE(At("Motion/Pinata").GetComponent<PinataAnimation>());
    EXPECT_FALSE(arrival);
}

TEST_F(EffectsYardTest, AProjectileArcsToItsTargetAndBurstsThere) {
    const Ref<SceneObject> bolt = At("Motion/Bolt");
    const Vector3 target(44, 0, 40);
    bolt->RequireComponent<UnlockProjectile>().Initialize(target);
    player.RunSeconds(0.25f);
    // The target lies at height 0, so being above 1.5 on the way shows an arc and not a straight
    // line.
    EXPECT_GT(bolt->Position().y, 1.5f);
    EXPECT_GT(bolt->Position().x, 41);

    // The flight lasts 31 frames, so the last one ends a little after its time: it still bursts on the target.
    player.RunSeconds(0.3f);
    ASSERT_FALSE(bolt);
    // Other particle systems may be in the scene, so the test looks for the one closest to the
    // target.
    float nearest = 100;
    for (const ParticleSystem* burst : SceneManager::FindAll<ParticleSystem>())
        nearest = std::min(nearest, glm::distance(burst->Owner().Position(), target));
    EXPECT_LT(nearest, 0.001f);
}

TEST_F(EffectsYardTest, CloudLayersAndARopeAreSetOutByWhatTheyWatch) {
    player.RunFrames(3);
    // One shaded cell is far less than the default board leaves in shade: three steps out.
    EXPECT_EQ(At("Sky/X").Position(), Vector3(6, 0, 0));
    EXPECT_EQ(At("Sky/Z").Position(), Vector3(0, 0, 6));
    Of<CloudMonitor>("Sky").MoveXClouds();
    player.RunSeconds(1.1f);
    // Three steps out was 6, so one step is 2 and the X layer ends at 8. The Z layer waits for its
    // own call.
    EXPECT_NEAR(At("Sky/X").Position().x, 8, 0.001f);
    EXPECT_EQ(At("Sky/Z").Position(), Vector3(0, 0, 6));
    Of<CloudMonitor>("Sky").MoveZClouds();
    player.RunSeconds(1.1f);
    EXPECT_NEAR(At("Sky/Z").Position().z, 8, 0.001f);
    EXPECT_NEAR(At("Sky/X").Position().x, 8, 0.001f);

    EXPECT_EQ(At("Rope/Middle").Position(), Vector3(32, 3, 33));
    Of<AnimationEvent>("Rope/Events").SpawnEffect(&Content::Load<SceneObject>("Effects/Sparkle"));
    // The effect goes under PostB, not under the Events object that received the call.
    EXPECT_EQ(At("Rope/PostB").ChildCount(), 1);
}

TEST_F(EffectsYardTest, CamerasTakeTheLensTheMaskAndTheAngleOfOthers) {
    player.RunFrames(2);
    const Lens& copy = Of<Camera>("Rig/Copy").lens;
    EXPECT_EQ(copy.fieldOfView, 25);
    EXPECT_EQ(copy.nearClipPlane, 0.5f);
    EXPECT_EQ(copy.farClipPlane, 80);

    const Camera& shroud = Of<Camera>("Rig/Shroud");
    ASSERT_NE(shroud.target, nullptr);
    const Material* effect = Of<Camera>("Rig/Shrouded").imageEffect;
    ASSERT_NE(effect, nullptr);
    // The mask is the very texture that the shroud camera draws into, not a copy.
    EXPECT_EQ(effect->mask, shroud.target);
    EXPECT_FLOAT_EQ(effect->blend, 0.6f);

    // The price sits on a pivot that turns to the main camera, one unit towards it.
    const SceneObject& price = At("Rig/LookAtPivot/Price");
    const Vector3 towardsCamera = glm::normalize(Ref(Camera::Main())->Owner().Position() - price.Parent()->Position());
    // The dot product is the price's distance from the pivot measured along the line to the
    // camera; a pivot turned elsewhere would give less than 1.
    EXPECT_NEAR(glm::dot(price.Position() - price.Parent()->Position(), towardsCamera), 1, 0.01f);
}

TEST_F(EffectsYardTest, PartsFollowDiscoveriesAndStats) {
    player.RunFrames(2);
    EXPECT_FALSE(At("Progress/Golden").IsActiveSelf());
    EXPECT_TRUE(At("Progress/Crates/None").IsActiveSelf());
    EXPECT_FALSE(At("Progress/Crates/Some").IsActiveSelf());

    Content::Load<MutableValueStat>("Stats/STAT_StorageLevel").SetMutableIntValue(4);
    // No frame runs in between: the parts respond to the change of the stat itself.
    EXPECT_FALSE(At("Progress/Crates/None").IsActiveSelf());
    EXPECT_TRUE(At("Progress/Crates/Full").IsActiveSelf());
}

TEST_F(EffectsYardTest, WidgetsFillFlipAndBlink) {
    Healthbar& bar = Of<Healthbar>("Screen/Bar");
    player.RunFrames(3);
    bar.SetProgress(0.5f);
    EXPECT_NEAR(RectTransform::Of(At("Screen/Bar/Fill")).Width(), 100, 0.5f);
    bar.SetProgress(0);
    // At zero the fill is switched off, not merely shrunk to no width.
    EXPECT_FALSE(At("Screen/Bar/Fill").IsActiveSelf());

    const Sprite* coin = &Content::Load<Sprite>("Sprites/Icons/Coin");
    EXPECT_EQ(Of<Image>("Screen/Book").sprite, coin);

    player.RunSeconds(0.5f);
    const Image& blink = Of<Image>("Screen/Blink");
    EXPECT_GT(blink.color.r, 0.9f);
    EXPECT_LT(blink.color.g, 0.1f);
    EXPECT_GT(At("Screen/Blink").LocalScale().x, 1.9f);
}

/// `tests/content/ItemPrefabs/Beachcomber`, in a game that can travel to the cove.
class BeachcomberTest : public GameTest {
protected:
    static constexpr int Beachcomber = 9400;

    // Registers the item before player.Start(), so that the kind is there when the game comes up.
    BeachcomberTest() {
        std::ifstream in(SourcePath("tests/content/ItemPrefabs/Beachcomber.json"));
        AddContent("ItemPrefabs/Test/Beachcomber", {std::istreambuf_iterator<char>(in), {}});
        player.Start();
    }

    static void SetDown(int itemId, Vector2Int cell) {
        // A failed ASSERT returns only from this helper; the test that called it goes on with a
        // failure recorded.
        ASSERT_TRUE(GameLevel::Current()->World()->AddItem(itemId, cell));
    }
};

TEST_F(BeachcomberTest, SendsAShellToTheHoldOnAnExpeditionOnly) {
    SetDown(Shell, {7, 20});
    SetDown(Beachcomber, {8, 20});
    // At home the Shell next to the Beachcomber has to stay; the same item put down at the cove
    // takes one of the four there.
    Drive(R"(wait 0.5
             expect items "Shell" 1)");

    Drive(R"(call LevelUnlockManager.UnlockLevel "Levels/Cove"
             call SceneTransitionManager.GoToGameLevel "Levels/Cove" false
             wait until SceneTransitionManager.CurrentScene "Cove"
             wait until board
             wait 1
             expect items "Shell" 4)");
    SetDown(Beachcomber, {10, 12});
    Drive(R"(wait 1
             expect items "Shell" 3)");
}

} // namespace
