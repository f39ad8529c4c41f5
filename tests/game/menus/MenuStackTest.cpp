/*
 * Checks how the menu stack opens, covers, closes and adopts windows, and how long it keeps their
 * templates loaded. The fixture registers small templates that differ only in how they treat the
 * windows below them and the back button. Open sends a template through the stack and returns a
 * Ref, which tests false once the window is destroyed. Several tests rely on that to tell a closed
 * window from one that merely left the stack.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/ui/Widget.h"
#include "game/menus/DefaultMenu.h"
#include "game/menus/stack/MenuManager.h"
#include "game/menus/stack/ResourceCache.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Gestures.h"

namespace {

class MenuStackTest : public EngineTest {
protected:
    MenuStackTest() {
        // With no settings a window blocks touches to those below it, leaves them visible and
        // closes on Back.
        AddContent("Plain", R"({ "DefaultMenu": {} })");
        AddContent("Covering", R"({ "DefaultMenu": { "shouldHideMenusBelowMenu": true } })");
        AddContent("Passive", R"({ "DefaultMenu": { "allowTouchesBelowMenu": true, "backButtonAction": "None" } })");
        AddContent("Stubborn", R"({ "DefaultMenu": { "backButtonAction": "Consume" } })");
    }

    Ref<DefaultMenu> Open(const std::string& path) { return stack.CreateAndAddMenuFromResource<DefaultMenu>(path); }

    MenuManager& stack = Spawn<MenuManager>(R"({ "Canvas": {}, "MenuManager": {} })");
};

TEST_F(MenuStackTest, WindowsHideAndBlockThoseBelowUntilTheyClose) {
    const auto bottom = Open("Plain");
    Open("Passive");
    // Passive lies on top but lets touches through, so the bottom window still takes them.
    EXPECT_TRUE(bottom->AreTouchesEnabled());

    const auto covering = Open("Covering");
    EXPECT_FALSE(stack.IsMenuVisible(bottom.Get()));
    // Hiding works through the alpha of the CanvasGroup; the window stays in the stack and comes
    // back when the covering one closes.
    EXPECT_EQ(bottom->RequireComponent<CanvasGroup>().alpha, 0);
    EXPECT_FALSE(bottom->AreTouchesEnabled());

    covering->CloseMenu();
    EXPECT_EQ(bottom->RequireComponent<CanvasGroup>().alpha, 1);
    EXPECT_TRUE(bottom->RequireComponent<CanvasGroup>().blocksRaycasts);
}

TEST_F(MenuStackTest, OnePressOfBackClosesOneWindow) {
    const auto stubborn = Open("Stubborn");
    const auto lower = Open("Plain");
    const auto upper = Open("Plain");
    const auto passive = Open("Passive");
    RunFrames();

    // Passive is on top but takes no part in Back, so the press goes on to upper and stops there:
    // lower must survive it.
    Gestures::PressKey(Key::Back);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);

    Gestures::PressKey(Key::Back);
    // With lower gone, this press reaches stubborn, which uses it up without closing.
    Gestures::PressKey(Key::Back);
    EXPECT_FALSE(lower);
    EXPECT_TRUE(stubborn && passive);
}

TEST_F(MenuStackTest, ChangesDuringAChangeWaitAndADoubleCloseStrandsNothing) {
    const auto first = Open("Plain");
    Ref<DefaultMenu> queued;
    stack.TopMenuChanged.SubscribeUnowned([&] {
        // The changes made in this handler raise the event again, so it does its work only the
        // first time.
        if (queued)
            return;
        first->CloseMenu();
        first->CloseMenu();
        queued = Open("Plain");
        // The handler runs in the middle of a change, so its closes and its opening are queued:
        // first is still in the stack, and the new window exists but is not in it yet.
        EXPECT_TRUE(stack.IsMenuInStack(first.Get()));
        EXPECT_FALSE(stack.IsMenuInStack(queued.Get()));
    });

    // Both errors belong to the second close, which finds the window already taken out by the
    // first one. The opening queued after it must still go through.
    ExpectError("Destroyed or already removed");
    ExpectError("which isn't in the stack");
    Open("Plain");
    EXPECT_FALSE(stack.IsMenuInStack(first.Get()));
    EXPECT_TRUE(stack.IsTopMenu(queued.Get()));
}

TEST_F(MenuStackTest, FaultyTemplatesLeaveTheStackAlone) {
    AddContent("Windowless", "{}");
    ExpectError("must have exactly one DefaultMenu component");
    EXPECT_FALSE(Open("Windowless"));
    // A missing template throws, whereas one without a window logs an error and gives null.
    // Neither may leave an entry behind.
    EXPECT_THROW(Open("Nowhere"), BadResourcePathException);
    EXPECT_TRUE(stack.MenuStack().empty());
}

TEST_F(MenuStackTest, ATemplateIsCachedWhileOneOfItsWindowsLives) {
    const auto closed = Open("Plain");
    const auto destroyed = Open("Plain");
    closed->CloseMenu();
    // The second window still uses the template, so clearing must keep it, both in the stack's
    // cache and in the content library.
    stack.ClearUnusedResourceCache();
    RunFrames();
    EXPECT_TRUE(stack.InternalResourceCache().IsResourceLoaded("Plain"));
    EXPECT_TRUE(engine->GetContent().FindLoaded("Plain"));

    const LogCapture log;
    // Destroying the object directly goes around CloseMenu, so the cache is left with a reference
    // to a dead window and must notice that by itself.
    DestroyImmediate(&destroyed->Owner());
    stack.ClearUnusedResourceCache();
    ExpectError("but it's destroyed");
    RunFrames();
    EXPECT_FALSE(stack.InternalResourceCache().IsResourceLoaded("Plain"));
    EXPECT_EQ(log.Count("Null references"), 1);
    // The template itself is released, and read again for the next window.
    EXPECT_FALSE(engine->GetContent().FindLoaded("Plain"));
    EXPECT_TRUE(Open("Plain"));
}

TEST_F(MenuStackTest, AStackGivenACacheOfItsOwnKeepsItsTemplatesThere) {
    const auto own = std::make_shared<ResourceCache>();
    // The cache is replaced before the first window opens, so that window is registered in the new
    // one and not in the shared default.
    stack.SetInternalResourceCache(own);
    EXPECT_EQ(&stack.InternalResourceCache(), own.get());

    const auto window = Open("Plain");
    EXPECT_TRUE(own->IsInstanceRegistered(window->Owner()));
    EXPECT_FALSE(ResourceCache::DefaultInstance()->IsInstanceRegistered(window->Owner()));

    window->CloseMenu();
    stack.ClearUnusedResourceCache();
    EXPECT_FALSE(own->IsResourceLoaded("Plain"));
}

TEST_F(MenuStackTest, AWindowAlreadyInTheSceneCanBeTakenOverAndGivenBack) {
    SceneObject& loose = Spawn(R"({ "DefaultMenu": {} })");
    auto* lower = stack.AddMenu<DefaultMenu>(&loose);
    ASSERT_TRUE(lower);
    // Taking a window over also moves it under the stack's own parent object.
    EXPECT_EQ(loose.Parent(), stack.MenuParent());
    EXPECT_TRUE(stack.IsMenuInteractable(lower));

    ExpectError("has already been added to the stack");
    EXPECT_EQ(stack.AddMenu(lower), nullptr);

    // A window that lets touches through leaves the one below it touchable; a blocking one does not.
    DefaultMenu& passive = Spawn<DefaultMenu>(R"({ "DefaultMenu": { "allowTouchesBelowMenu": true } })");
    EXPECT_EQ(stack.AddMenu(&passive), &passive);
    EXPECT_TRUE(stack.IsMenuInteractable(lower));
    const auto above = Open("Plain");
    EXPECT_FALSE(stack.IsMenuInteractable(lower));
    EXPECT_FALSE(stack.IsMenuInteractable(&passive));

    // Passing false takes the window off the stack without destroying it, so the Ref stays valid
    // and the windows below can be touched again.
    stack.RemoveMenu(&above->Owner(), false);
    EXPECT_FALSE(stack.IsMenuInStack(above.Get()));
    EXPECT_TRUE(above);
    EXPECT_TRUE(stack.IsMenuInteractable(lower));
    EXPECT_FALSE(stack.IsMenuInteractable(nullptr));
}

TEST_F(MenuStackTest, TakingOverRefusesTemplatesAndObjectsThatAreNoWindow) {
    AddContent("Windowless", "{}");
    ExpectError("must be an existing window");
    // This is the template itself and not a copy in the scene. Adding it would make the stack move
    // and close the object that later windows are copied from.
    auto* menuTemplate = dynamic_cast<SceneObject*>(engine->GetContent().Find("Plain"));
    EXPECT_EQ(stack.AddMenu(&Ref(menuTemplate)->RequireComponent<DefaultMenu>()), nullptr);

    ExpectError("must have exactly one DefaultMenu component");
    EXPECT_EQ(stack.AddMenu<DefaultMenu>(&Spawn("{}")), nullptr);
    ExpectError("must have exactly one IMenu component");
    stack.RemoveMenu(&Spawn("{}"), true);
    EXPECT_TRUE(stack.MenuStack().empty());
}

} // namespace
