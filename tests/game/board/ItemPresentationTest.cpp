/*
 * Checks how items look and respond on a running board: removal, energy bars, land models,
 * billboards, damage flashes, and clouds or shade. Made-up item kinds are added before Start and
 * placed after it. The tests then change the item, its renderer or the ground, let game time pass
 * where an effect takes time, and read the resulting scene objects and materials.
 */
#include "engine/camera/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardTest.h"
#include "game/board/overlays/BaseItemEnergyBarUIScript.h"
#include "game/board/presentation/BaseItemRendererScript.h"

using namespace SampleItems;

using ItemPresentation = BoardTest;

TEST_F(ItemPresentation, RemoveDeletesOnlyWhatIsSafeToDelete) {
    AddItemKind("Keepsake", R"("BaseItemScript": {"uniqueId": 9100, "isSafeToDelete": false})");
    Start();
    Put(Wheat, {3, 3});
    BaseItemScript& keepsake = Put(9100, {5, 3});

    Drive("wait 1\ntap 3 3\nwait 0.5");
    // The wheat's tap brought up the Remove button. Swapping the selection behind it checks that
    // the button judges the item selected when it is pressed.
    Items().SetSelectedItem(&keepsake);
    Drive("tap \"Remove\"\nwait 0.5\nexpect no window QuestionWindow");

    Drive("tap 3 3\nwait 0.5\ntap \"Remove\"\nwait 0.5");
    // This time the swap comes while the question is open, so Yes has to judge the selected item
    // again; the check made at Remove was for the wheat.
    Items().SetSelectedItem(&keepsake);
    Drive("tap \"Yes\"\nwait 1");
    EXPECT_EQ(KindAt({5, 3}), 9100);

    // The same path without a swap does delete, so the refusal above is not just a broken button.
    // An empty cell reads as kind 0.
    Drive("tap 3 3\nwait 0.5\ntap \"Remove\"\nwait 0.5\ntap \"Yes\"\nwait 1");
    EXPECT_EQ(KindAt({3, 3}), 0);
}

TEST_F(ItemPresentation, TheEnergyBarIsColouredByProgressAndItsTrailCatchesUp) {
    AddItemKind("Gauge", R"("BaseItemScript": {"uniqueId": 9100},
        "/Bar": {"BaseItemEnergyBarUIScript": {"ProgressContainer": "@Bar", "ProgressFiller": "@Bar/Fill",
                                               "BurnInFiller": "@Bar/Trail", "shouldChangeColor": true},
                 "/Trail": {"SpriteRenderer": {}}, "/Fill": {"SpriteRenderer": {}}})");
    Start();
    auto& bar = *Put(9100, {3, 3}).GetComponentInChildren<BaseItemEnergyBarUIScript>();
    bar.SetProgress(0.8f);
    EXPECT_EQ(bar.ProgressFiller->color, Color::Green);
    bar.SetProgress(0.49f);
    EXPECT_EQ(bar.ProgressFiller->color, Color::Red);

    Drive("wait 0.1");
    // After 0.1 seconds the trail still has its full width, so neither 0.8 nor 0.49 has reached
    // it. By 0.4 seconds it has shrunk to the latest progress.
    EXPECT_EQ(bar.BurnInFiller->size.x, 1);
    Drive("wait 0.3");
    EXPECT_EQ(bar.BurnInFiller->size.x, 0.49f);
}

TEST_F(ItemPresentation, AnItemShowsOnlyTheModelOfItsLand) {
    // Both models start in the wrong state, so the test passes only if the component switches one
    // on and the other off.
    AddItemKind("Bush", R"("BaseItemScript": {"uniqueId": 9100}, "/Green": {"active": false}, "/Snowy": {},
                           "UseGroundModelIndex": {"models": ["@Green", "@Snowy"]})");
    Start();
    const SceneObject& bush = Put(9100, {3, 3}).Owner();
    Drive("wait 0.1");
    EXPECT_TRUE(bush.Find("Green")->IsActiveSelf());
    EXPECT_FALSE(bush.Find("Snowy")->IsActiveSelf());
}

TEST_F(ItemPresentation, ABillboardOfTheIconTakesThePlaceOfTheModelFacingTheBoardView) {
    Start();
    BaseItemRendererScript& renderer = *Put(Egg, {3, 3}).Renderer();
    SceneObject& model = *renderer.RenderQuadsContainer;
    // Listed before the replacement, because the billboard becomes a child of the same container
    // and must not be among the parts expected to be hidden.
    const std::vector<SceneObject*> parts = model.Children();
    ASSERT_FALSE(parts.empty());
    // Fixed bounds make the result predictable: the centre (0, 1, 0) becomes the billboard's
    // position, and the size sets its scale.
    renderer.localBounds = {{0, 1, 0}, {2, 2, 2}};

    renderer.ReplaceModelsWithBillboard();
    for (const SceneObject* part : parts)
        EXPECT_FALSE(part->IsActiveSelf());
    const SceneObject& billboard = *model.Find("Billboard");
    EXPECT_EQ(billboard.LocalPosition(), Vector3(0, 1, 0));
    // The unit box seen along (35, 135) degrees spans 1.634 from its centre.
    EXPECT_NEAR(billboard.LocalScale().x, 2 * 1.634f, 0.01f);
    // Facing a view pitched at 35 degrees means looking down by that angle, so forward has a y of
    // about -0.574.
    EXPECT_NEAR(billboard.Forward().y, -std::sin(glm::radians(35.0f)), 0.001f);
    const Material& look = billboard.RequireComponent<MeshRenderer>().MaterialIn(0);
    EXPECT_EQ(look.texture, renderer.iconSprite);
    EXPECT_NE(&look, renderer.billboardMaterial) << "The template's material is left as it was.";
}

TEST_F(ItemPresentation, ADamageFlashTintsTheModelForAMomentAndLeavesItWhite) {
    Start();
    BaseItemRendererScript& renderer = *Put(Oven, {3, 3}).Renderer();
    const Color flash{0.9f, 0.2f, 0.1f, 1};
    renderer.damageFlashColor = flash;
    const Material& body = renderer.RenderQuadsContainer->GetComponentInChildren<MeshRenderer>()->MaterialIn(0);

    renderer.DamageFlash();
    EXPECT_EQ(body.color, flash);
    player.RunSeconds(0.1f);
    EXPECT_EQ(body.color, flash);
    // The flash is still on at 0.1 seconds and must be over by 0.2.
    player.RunSeconds(0.1f);
    EXPECT_EQ(body.color, Color::White);
}

TEST_F(ItemPresentation, CloudsHideAnItemAndShadeGreysItUnlessItIsHeld) {
    Start();
    BaseItemScript& egg = Put(Egg, {3, 3});
    BaseItemRendererScript& renderer = *egg.Renderer();
    const SceneObject& model = *renderer.RenderQuadsContainer;
    Material& paint = *model.GetComponentInChildren<Renderer>()->OwnMaterials().front();
    const Color colour = paint.color;
    const auto frame = [&] { Drive("wait 0.05"); };
    const auto pickable = [&] { return egg.RequireComponent<BoxCollider>().IsEnabled(); };

    // The flag picks the kind of cover: true hides the model as clouds do, false leaves it visible
    // but greyed.
    Ground().ShadeNode({3, 3}, true);
    frame();
    EXPECT_FALSE(model.IsActiveSelf());
    EXPECT_FALSE(pickable());

    renderer.SetVisible(false);
    renderer.SetVisible(true);
    frame();
    EXPECT_FALSE(model.IsActiveSelf()) << "Wanting to be seen does not lift the clouds.";

    Ground().UnShadeNode({3, 3}, true);
    Ground().ShadeNode({3, 3}, false);
    Ground().ShadeNode({3, 3}, false);
    frame();
    EXPECT_TRUE(model.IsActiveSelf());
    EXPECT_TRUE(renderer.GreyedOut());
    EXPECT_FALSE(pickable());
    EXPECT_NE(paint.color, colour);

    // The item is held over its own cell, which is still shaded, so being held is the only change.
    // The original colour must return exactly, although the cell was shaded twice.
    Hold(egg, {3, 3});
    frame();
    EXPECT_FALSE(renderer.GreyedOut());
    EXPECT_TRUE(pickable()) << "A held item stays in the hand over shaded land.";
    EXPECT_EQ(paint.color, colour);
}
