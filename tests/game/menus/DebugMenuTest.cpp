/*
 * Drives the debug menu through its tab bar and buttons, then checks the tree of toggled items and
 * the search of the item picker. The fixture spawns one menu whose two parent objects start empty,
 * and its helpers read the children the menu puts under them. Tabs, Press and Buttons run frames
 * before they look, so they see the result of the tap before them. Tab looks at once, so a test
 * calls one of the others first when the bar has just changed.
 */
#include "game/menus/debug/DebugMenu.h"
#include "engine/content/Content.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/menus/debug/DebugMenuItemList.h"
#include "game/menus/debug/DebugMenuTree.h"
#include "support/engine/EngineTest.h"

namespace {

class DebugMenuTest : public EngineTest {
protected:
    /// The tab bar, with "home" for the tab that has no title.
    std::vector<std::string> Tabs() {
        RunFrames();
        std::vector<std::string> titles;
        for (SceneObject* tab : menu.debugMenuTabParent->Children()) {
            const Ref<Text> title = tab->RequireComponent<DebugMenuTab>().tabText;
            titles.push_back(title ? title->GetText() : "home");
        }
        return titles;
    }

    DebugMenuTab& Tab(int index) { return menu.debugMenuTabParent->Child(index).RequireComponent<DebugMenuTab>(); }
    void Press(int button) {
        RunFrames();
        menu.debugMenuItemParent->Child(button).RequireComponent<DebugMenuPageItem>().DidTapDebugMenuItem();
    }
    int Buttons() {
        RunFrames();
        return menu.debugMenuItemParent->ChildCount();
    }

    DebugMenu& menu = Spawn<DebugMenu>(R"({ "Canvas": {},
        "DebugMenu": { "debugMenuTabParent": "@Tabs", "debugMenuItemParent": "@Buttons", "debugMenuHomePrefab": "Debug/HomeTab",
                       "debugMenuTabPrefab": "Debug/Tab", "debugMenuItemPrefab": "Debug/Button" },
        "/Tabs": {}, "/Buttons": { "GridLayout": {} } })");
};

TEST_F(DebugMenuTest, TheTabsAreATrailOfTheOpenPages) {
    int closes = 0;
    menu.OnClose.SubscribeUnowned([&] { ++closes; });
    // Pages are built from the inside out, as a page button takes its page's finished list. B
    // holds b1 alone, A holds the button to B and then a1, and DEBUG holds only the button to A.
    const std::vector<DebugMenuData> b{{"b1", {}}};
    const std::vector<DebugMenuData> a{DebugMenuData::NewPageData("B", b, menu), {"a1", {}}};
    menu.InitializeHomePage({"DEBUG", {DebugMenuData::NewPageData("A", a, menu)}});
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"home"}));

    // The home tab opens DEBUG. The button to the next page is the first one on both DEBUG and A,
    // so pressing button 0 twice leads to B.
    Tab(0).DidTapDebugMenuTab();
    Press(0);
    Press(0);
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"home", "DEBUG", "A", "B"}));
    EXPECT_EQ(Buttons(), 1);

    // Tab 2 of home, DEBUG, A, B is A. Tapping it drops B from the trail and shows A's two buttons
    // again.
    Tab(2).DidTapDebugMenuTab();
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"home", "DEBUG", "A"}));
    EXPECT_EQ(Buttons(), 2);

    // Counting starts afresh here, so the 1 below belongs to the tap on the home tab alone.
    closes = 0;
    Tab(0).DidTapDebugMenuTab();
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"home"}));
    EXPECT_EQ(Buttons(), 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(DebugMenuTest, ANodeThatTurnsOffClosesItsBranchAndAPushButtonTurnsOffAtOnce) {
    DebugMenuItem& root = Spawn<DebugMenuItem>(R"({ "DebugMenuItem": {},
        "/Child": { "DebugMenuItem": {}, "/Grandchild": { "DebugMenuItem": {} } },
        "/Push": { "DebugMenuItem": { "isInstant": true } } })");
    DebugMenuItem& child = *root.Children().at(0);
    DebugMenuItem& grandchild = *child.Children().at(0);
    DebugMenuItem& push = *root.Children().at(1);
    std::string heard;
    const auto listen = [&](DebugMenuItem& node, const std::string& name) {
        // The name is captured by value because the handler outlives this call, while heard is
        // shared by all the handlers so that it records their order.
        node.Activated.Subscribe(&node, [&heard, name] { heard += "+" + name; });
        node.Deactivated.Subscribe(&node, [&heard, name] { heard += "-" + name; });
    };
    listen(child, "child");
    listen(grandchild, "grandchild");
    listen(push, "push");

    // An instant item raises Activated and then Deactivated within this one call, even before root
    // is set active.
    push.ToggleActive();
    EXPECT_FALSE(push.Active());
    root.SetActive(true);
    child.SetActive(true);
    grandchild.SetActive(true);
    // The parent is told before its own child. The push item is already off, so it is not heard a
    // second time.
    root.SetActive(false);
    EXPECT_EQ(heard, "+push-push+child+grandchild-child-grandchild");
    EXPECT_FALSE(child.Active() || grandchild.Active());
}

TEST_F(DebugMenuTest, ThePickerFindsAnItemByItsIdOrByPartOfEitherName) {
    // Flour is item 103.
    const BaseItemScript& flour = Content::Load<BaseItemScript>("ItemPrefabs/Grain/Flour");
    // Each row holds the search text, the number passed with it (-1 for none) and the expected
    // answer. A number must equal the whole id, so 10 and 03 fail although both occur in 103,
    // while text may match any part of a name.
    const std::tuple<std::string, int, bool> searches[] = {
        {"", -1, true},    {"103", 103, true}, {"10", 10, false},    {"03", 3, false},
        {"flo", -1, true}, {"ur", -1, true},   {"dough", -1, false},
    };
    for (const auto& [search, id, found] : searches)
        EXPECT_EQ(DebugMenuItemList::SearchMatch(search, id, flour), found) << search;
}

} // namespace
