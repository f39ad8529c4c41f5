/*
 * Draws small scenes through a real GL context and checks the colour of single pixels. A test
 * spawns cameras and renderers from JSON, and ColorAt projects a world point through the main
 * camera and reads a newly captured picture there. The expected colours follow from the clear
 * colour, the depth order and the blending. The last two tests compare whole pictures, one across
 * a restart and one against the window.
 */
#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/Image.h"
#include "support/engine/EngineTest.h"
#include "support/fakes/GlContext.h"

#include <GLES3/gl3.h>

namespace {

MATCHER_P(Shows, expected, "") {
    *result_listener << "is " << arg.ToString();
    return glm::distance(Vector3(arg.r, arg.g, arg.b), Vector3(expected.r, expected.g, expected.b)) < 0.05f;
}

class FrameRendererTest : public EngineTest {
protected:
    FrameRendererTest() {
        RequireGlContext();
        renderer.emplace();
        // A square screen makes the view equally wide and high: 4 units over 64 pixels, or 16
        // pixels to a unit.
        Screen::SetSize(64, 64);
    }

    /// Looks along +z at the square from -2 to 2.
    Camera& SpawnCamera() {
        return Spawn<Camera>(R"({"position": [0, 0, -10], "Camera": {
            "isMain": true, "clearColor": "#0000ff", "lens": {"orthographic": true, "orthographicSize": 2}}})");
    }

    MeshRenderer& SpawnQuad(Vector3 position, Color color, const char* material = "Materials/Unlit") {
        MeshRenderer& quad = Spawn<MeshRenderer>(R"({"MeshRenderer": {"mesh": "Meshes/Quad"}})");
        quad.Owner().SetPosition(position);
        quad.color = color;
        quad.SetMaterial(&Content::Load<Material>(material));
        return quad;
    }

    // Every call draws the scene anew, so a change made between two calls shows without running a
    // frame. It also replaces the renderer's counts for the last picture.
    Color ColorAt(Vector3 point) { return renderer->Capture().At(Vector2(Camera::Main()->WorldToScreenPoint(point))); }

    // Optional because the renderer can only be made after RequireGlContext, and a plain member
    // would be built before the constructor's body runs.
    std::optional<FrameRenderer> renderer;
};

TEST_F(FrameRendererTest, DrawsThingsWhereTheCameraSaysTheyAre) {
    Camera& camera = SpawnCamera();
    // From 10 units away, 25 degrees show 10 * tan(12.5°), about 2.2 units to each side. That is
    // close to the orthographic 2, so the same points stay in view in both rounds.
    camera.lens.fieldOfView = 25;
    MeshRenderer& quad = SpawnQuad({1, 1, 0}, Color::Red);
    for (const bool orthographic : {true, false}) {
        camera.lens.orthographic = orthographic;
        EXPECT_THAT(ColorAt({1, 1, 0}), Shows(Color::Red));
        // The two empty corners would turn red if the picture were flipped sideways or upside
        // down.
        EXPECT_THAT(ColorAt({-1, 1, 0}), Shows(Color::Blue));
        EXPECT_THAT(ColorAt({1, -1, 0}), Shows(Color::Blue));
    }

    Quality::SetCurrentIndex(0);
    // A scale of -1 reverses the winding of the triangles, so culling that ignored it would make
    // the quad vanish.
    quad.Owner().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(ColorAt({1, 1, 0}), Shows(Color::Red)) << "mirrored, and without multisampling";
}

TEST_F(FrameRendererTest, SpritesSortAgainstMeshesAndOverlaysShowThrough) {
    SpawnCamera();
    Renderer& sprite = Spawn<Renderer>(R"({"SpriteRenderer": {"sprite": {"panel": {"color": "#00ff00"}}}})");
    // The camera looks along +z, so z = 1 is behind the sprite, which hides the glass. At z = -1
    // the glass is in front, and half red over green gives (0.5, 0.5, 0).
    MeshRenderer& glass = SpawnQuad({0, 0, 1}, Color::Red.WithAlpha(0.5f), "Materials/Billboard");
    EXPECT_THAT(ColorAt({}), Shows(Color::Green));
    glass.Owner().SetPosition({0, 0, -1});
    EXPECT_THAT(ColorAt({}), Shows(Color{0.5f, 0.5f, 0}));

    SpawnQuad({0, 0, -2}, Color::White);
    EXPECT_THAT(ColorAt({}), Shows(Color::White));
    // The overlay material ignores depth, so the sprite shows through the white quad in front of
    // it.
    sprite.SetMaterial(&Content::Load<Material>("Materials/Overlay"));
    EXPECT_THAT(ColorAt({}), Shows(Color::Green));
}

TEST_F(FrameRendererTest, AQuadShowsAWindowOfItsTexture) {
    SpawnCamera();
    // The red box has half the texture's size and is moved a quarter right and up, so it fills 0.5
    // to 1 both ways. The first window shows just that quarter. The second lies below it, where
    // the texture is empty and the blue background shows.
    MeshRenderer& quad = Spawn<MeshRenderer>(R"({"MeshRenderer": {"mesh": "Meshes/Quad", "material": {
        "shader": "Unlit", "transparent": true,
        "texture": {"layers": [{"shape": "Box", "color": "#ff0000", "size": 0.5, "offset": [0.25, 0.25]}]}}}})");
    quad.uvRect = {0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_THAT(ColorAt({}), Shows(Color::Red));
    quad.uvRect = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_THAT(ColorAt({}), Shows(Color::Blue));
}

TEST_F(FrameRendererTest, AMaskFromASecondCameraDarkensThePicture) {
    Camera& main = SpawnCamera();
    main.clearColor = Color::White;
    // The main camera must not draw the black quad itself; it may only darken the picture by way
    // of the mask.
    main.hiddenLayers = {"Shroud"};
    SpawnQuad({1, 1, 0}, Color::Black).Owner().SetLayer(Layer("Shroud"));

    auto mask = std::make_unique<RenderTexture>(Vector2Int(32, 32));
    Camera& shroud = SpawnCamera();
    shroud.layers = {"Shroud"};
    shroud.clearColor = Color::White;
    shroud.target = mask.get();

    Material effect;
    effect.shader = Shader::MultiplyMask;
    effect.mask = mask.get();
    // Half strength: where the mask is black, white falls to 0.5, and where it is white nothing
    // changes.
    effect.blend = 0.5f;
    main.imageEffect = effect;

    std::vector<Camera*> announced;
    Camera::BeginRendering.Subscribe(&main, [&](Camera& camera) { announced.push_back(&camera); });
    EXPECT_THAT(ColorAt({1, 1, 0}), Shows(Color::Gray));
    // The mask's camera was spawned later but must be drawn first, since the main camera's effect
    // reads its texture. This check comes before the next ColorAt, which would add further
    // entries.
    EXPECT_THAT(announced, testing::ElementsAre(&shroud, &main));
    EXPECT_THAT(ColorAt({1, -1, 0}), Shows(Color::White));

    // The effect outlives its mask. Without one the picture must be left as it was and not turn
    // dark.
    mask.reset();
    EXPECT_THAT(ColorAt({1, 1, 0}), Shows(Color::White));
}

TEST_F(FrameRendererTest, TheInterfaceShowsATextureOverTheWorldInTheFrameItIsDrawn) {
    // The main camera hides the quad's layer, so red can reach the picture only through the
    // texture on the interface.
    SpawnCamera().hiddenLayers = {"Showcase"};
    SpawnQuad({1, 1, 0}, Color::Red).Owner().SetLayer(Layer("Showcase"));
    RenderTexture texture({32, 32});
    Camera& showcase = SpawnCamera();
    // A clear background lets the world's blue show wherever the texture holds nothing.
    showcase.clearColor = Color::Clear;
    showcase.target = texture;
    Spawn<RawImage>(R"({"Canvas": {}, "/Showcase": {"RectTransform": {"size": 720}, "RawImage": {}}})").texture =
        texture;
    RunFrames();

    EXPECT_THAT(ColorAt({1, 1, 0}), Shows(Color::Red));
    EXPECT_THAT(ColorAt({1, -1, 0}), Shows(Color::Blue));
}

TEST_F(FrameRendererTest, WorkHandedOverInPiecesStillBlendsOverWhatCameBefore) {
    SpawnCamera();
    // Nearly 4,000 triangles, most of them too small to see: enough to fill one piece, not two.
    MeshRenderer& ball = Spawn<MeshRenderer>(R"({"MeshRenderer": {"material": "Materials/Unlit",
        "mesh": {"parts": [{"shape": "Sphere", "position": [0, 0, 0], "size": 3, "sides": 64}]}}})");
    ball.Owner().SetPosition({0, 0, 2});
    ball.color = Color::Red;
    SpawnQuad({0, 0, 0}, Color::White.WithAlpha(0.5f), "Materials/Billboard");

    // Half white over red gives (1, 0.5, 0.5). The ball fills a piece that is handed over before
    // the glass is drawn, so a blend that lost the earlier piece would show here.
    EXPECT_THAT(ColorAt({}), Shows(Color{1, 0.5f, 0.5f}));
    EXPECT_EQ(renderer->Handovers(), 1);
    EXPECT_THAT(ColorAt({1, 0, 0}), Shows(Color::Red)) << "beside the glass";

    ball.Owner().SetActive(false);
    EXPECT_THAT(ColorAt({}), Shows(Color{0.5f, 0.5f, 1}));
    // Without the ball everything fits into one piece, and the count starts again with each
    // picture.
    EXPECT_EQ(renderer->Handovers(), 0);
}

TEST_F(FrameRendererTest, ABlobShadowLiesBeneathWhatCastsItAndFadesWithHeight) {
    Spawn<Camera>(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {
        "isMain": true, "clearColor": "#ffffff", "lens": {"orthographic": true, "orthographicSize": 2}}})");
    // Upright and turned, so that the camera sees only its shadow: 1 unit high and 0.7 across either way.
    Renderer& caster = Spawn<Renderer>(R"({"position": [0, 1, 0], "rotation": [0, 45, 0],
        "MeshRenderer": {"mesh": "Meshes/Quad", "material": "Materials/Unlit", "castShadows": true}})");

    const Color beneath = ColorAt({});
    EXPECT_LT(beneath.r, 0.8f);
    EXPECT_GT(beneath.g, beneath.r) << "a shadow is tinted green";
    // This point is about 0.64 from the centre, since 0.45 * 1.41 = 0.64.
    EXPECT_THAT(ColorAt({0.45f, 0, 0.45f}), Shows(Color::White)) << "beyond its round edge";

    // The same caster at heights 1, 2 and 5 gives a dark shadow, a lighter one and none.
    caster.Owner().SetPosition({0, 2, 0});
    EXPECT_GT(ColorAt({}).r, beneath.r);
    caster.Owner().SetPosition({0, 5, 0});
    EXPECT_THAT(ColorAt({}), Shows(Color::White));
}

TEST_F(FrameRendererTest, DrawsTheSameIslandAfterARestart) {
    // Both runs must go through the same steps, down to the 15 frames, or anything that moves
    // would stand elsewhere. The renderer itself is not rebuilt and has to cope with the new
    // engine.
    const auto drawIsland = [&] {
        Screen::SetSize(320, 180);
        SceneManager::Load("ToyIsland", SceneManager::LoadMode::Single);
        RunFrames(15);
        return renderer->Capture().pixels;
    };
    const std::vector<uint8_t> before = drawIsland();
    const Color grass = ColorAt({3, 0, 4});
    const Color sea = ColorAt({-2, 0, 3});
    EXPECT_GT(grass.g, grass.b + 0.3f);
    EXPECT_GT(sea.b, sea.r + 0.2f);
    EXPECT_LT(renderer->DrawCalls(), 30);

    RestartEngine();
    // Compared inside EXPECT_TRUE, so that a failure does not print two lists of 320 * 180 * 4 =
    // 230,400 bytes.
    EXPECT_TRUE(drawIsland() == before);
}

TEST_F(FrameRendererTest, TheWindowShowsWhatACaptureShows) {
    // The size of the shared context's own window, which a frame drawn straight on it must fill.
    constexpr Vector2Int WindowSize{16, 16};
    constexpr int Pixels = WindowSize.x * WindowSize.y;
    Screen::SetSize(WindowSize.x, WindowSize.y);
    SceneManager::Load("ToyIsland", SceneManager::LoadMode::Single);
    RunFrames(15);

    for (const int quality : {0, 2}) {
        Quality::SetCurrentIndex(quality);
        const Screenshot captured = renderer->Capture();
        // Capture comes first and Draw second, so that framebuffer 0 holds this frame when it is
        // read below.
        renderer->Draw();
        Screenshot shown{WindowSize, std::vector<uint8_t>(captured.pixels.size())};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // A row is 16 * 4 = 64 bytes, a multiple of GL's default pack alignment of 4, so no
        // padding gets between the rows.
        glReadPixels(0, 0, WindowSize.x, WindowSize.y, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());

        // The window may be stored upside down, which can settle a pixel on the very edge of a triangle the other way.
        int differing = 0;
        for (int y = 0; y < WindowSize.y; ++y) {
            for (int x = 0; x < WindowSize.x; ++x) {
                const Color a = shown.At({x, y}), b = captured.At({x, y});
                // Adds 1 for a pixel that differs by more than 0.01, which is between two and
                // three byte steps in one channel.
                differing += glm::distance(Vector3(a.r, a.g, a.b), Vector3(b.r, b.g, b.b)) > 0.01f;
            }
        }
        // Whole-number division: 256 / 50 allows 5 differing pixels.
        EXPECT_LE(differing, Pixels / 50) << "with " << Quality::Current().samples << " samples";
    }
}

} // namespace
