/*
 * Checks how layout groups place and size their children, and when layout runs again. Scenes are
 * built from JSON, changed through their objects, and measured on the screen after frames have run
 * or the layout was updated directly. At this screen size one layout unit is one pixel, and
 * heights count from the bottom.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Text.h"
#include "support/LogCapture.h"

namespace {

class LayoutTest : public UiTest {
protected:
    /// A 300x200 box in the bottom left corner, with that many 80x40 children named from "0".
    void ShowBox(const std::string& components, int children) {
        std::string json =
            R"("/Box": { "RectTransform": { "anchor": "bottom-left", "size": [300, 200] }, )" + components;
        for (int i = 0; i < children; ++i)
            json += ", \"/" + std::to_string(i) + R"(": { "RectTransform": { "size": [80, 40] } })";
        Show(json + "}");
    }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    // Row, centred: 80 + 10 + 80 = 170 leaves 65 on each side, so the second child starts at 65 +
    // 90 = 155. Row, stretched: 290 - 240 = 50 spare makes two gaps of 25, so the third starts at
    // 5 + 2 * 105 = 215. Column, from the top: 200 - 20 - 40 - 10 - 40 = 90.
    const struct {
        const char* group;
        int children;
        // The last child is the one compared, since its place depends on those before it.
        Rect last;
    } cases[] = {
        {R"("RowLayout": { "spacing": 10 })", 2, {155, 80, 80, 40}},
        {R"("RowLayout": { "justify": "Stretch", "align": "End", "padding": 5 })", 3, {215, 5, 80, 40}},
        {R"("ColumnLayout": { "spacing": 10, "padding": [0, 20, 0, 0] })", 2, {110, 90, 80, 40}},
        {R"("GridLayout": { "cellSize": [90, 50], "spacing": [15, 10] })", 4, {0, 90, 90, 50}},
        {R"("GridLayout": { "cellSize": [110, 50], "justify": "Stretch" })", 2, {150, 150, 150, 50}},
        {R"("GridLayout": { "cellSize": [100, 50], "rows": 2, "justify": "Start" })", 8, {300, 100, 100, 50}},
        {R"("FlowLayout": { "spacing": [10, 10] })", 4, {110, 110, 80, 40}},
    };
    // In the first grid three cells of 90 with two gaps of 15 fill 300 exactly, so the fourth
    // opens a new row. In the second, two columns of 110 stretch to 150 each. Two fixed rows of
    // four run past the box to 300. The flow fits three children in a line and centres the fourth
    // at (300 - 80) / 2 = 110.
    for (const auto& [group, children, last] : cases) {
        ShowBox(group, children);
        EXPECT_THAT(OnScreen("Box/" + std::to_string(children - 1)), IsRect(last.x, last.y, last.width, last.height))
            << group;
    }
}

TEST_F(LayoutTest, SpareRoomGoesToTheFlexibleAndLabelsGiveWay) {
    ShowBox(
        R"("RowLayout": {}, "/Label": { "Text": { "text": "" } }, "/Gap": { "LayoutElement": { "flexibleWidth": 1 } })",
        1);
    // The empty label takes no width, so the gap gets all that the fixed child leaves: 300 - 80 =
    // 220.
    EXPECT_FLOAT_EQ(OnScreen("Box/Gap").width, 220);

    Get<Text>("Box/Label").SetText("Far more words than one line of this box can hold");
    RunFrames();
    // The long label takes over those 220 and wraps into more height, rather than squeezing the
    // fixed child or pushing it out of the box.
    EXPECT_FLOAT_EQ(OnScreen("Box/Label").width, 220);
    EXPECT_GT(OnScreen("Box/Label").height, 60);
    EXPECT_THAT(OnScreen("Box/0"), IsRect(220, 80, 80, 40));
}

TEST_F(LayoutTest, ItFollowsChildrenThatComeAndGo) {
    ShowBox(R"("ColumnLayout": {}, "SizeFitter": { "width": false })", 4);
    EXPECT_FLOAT_EQ(OnScreen("Box").height, 160);

    At("Box/0").SetActive(false);
    Destroy(At("Box/1"));
    SceneObject* added = Instantiate(&At("Box/3"), At("Box"));
    added->SetSiblingIndex(0);
    // Updates the layout without running a frame, so the child just destroyed must already be left
    // out: children 2, 3 and the copy make 3 * 40 = 120.
    Ui::UpdateLayout();
    EXPECT_FLOAT_EQ(OnScreen("Box").height, 120);
    // The copy was moved to the front, so it sits at the top of the box, at 120 - 40 = 80.
    EXPECT_THAT(RectTransform::Of(*added).ScreenRect(), IsRect(110, 80, 80, 40));

    RunFrames();
    Destroy(At("Box/2"));
    At("Box/3").SetParent(canvas);
    RunFrames(2);
    EXPECT_FLOAT_EQ(OnScreen("Box").height, 40);
}

TEST_F(LayoutTest, AWindowHugsItsBodyUntilItsListHasToScroll) {
    Show(R"("/Window": { "extends": "Widgets/Window", "/Frame/Close": null, "/Frame/Body/List": {
              "extends": "Widgets/ScrollList", "/Content/Row": { "RectTransform": { "size": [0, 100] } } } })");
    const float hugging = OnScreen("Window/Frame").height;
    SceneObject& row = At("Window/Frame/Body/List/Content/Row");
    Instantiate(&row, row.Parent());
    RunFrames();
    // One more row adds its height of 100 and a gap of 12.
    EXPECT_FLOAT_EQ(OnScreen("Window/Frame").height, hugging + 112);

    for (int i = 0; i < 20; ++i)
        Instantiate(&row, row.Parent());
    RunFrames();
    // Twenty-two rows are taller than the screen, so the window stops growing while its banner and
    // its lower edge stay in view.
    EXPECT_LT(OnScreen("Window/Frame/Banner").YMax(), 720);
    EXPECT_GT(OnScreen("Window/Frame/Body/List").y, OnScreen("Window/Frame").y);
    EXPECT_GT(OnScreen("Window/Frame").y, 0);
}

TEST_F(LayoutTest, NothingIsLaidOutWhileNothingChanges) {
    // Counts the arrangements of the box that holds the label. Setting the same text must cause
    // none, and a new text exactly one, even over five frames.
    struct Counter : Widget, ILayoutContent {
        SizeWish WishedWidth() const override { return {}; }
        SizeWish WishedHeight(float) const override { return {}; }
        void Arrange() override { ++arranged; }
        int arranged = 0;
    };
    Show(R"("/Box": { "/Label": { "Text": { "text": "Same" } } })");
    const Counter& counter = At("Box").AddComponent<Counter>();
    RunFrames();
    const int settled = counter.arranged;

    Get<Text>("Box/Label").SetText("Same");
    RunFrames(5);
    EXPECT_EQ(counter.arranged, settled);
    Get<Text>("Box/Label").SetText("Other");
    RunFrames(5);
    EXPECT_EQ(counter.arranged, settled + 1);
}

TEST_F(LayoutTest, AFaultInOneRectangleLeavesTheOthersToBeLaidOut) {
    struct Fickle : Widget, ILayoutContent {
        SizeWish WishedWidth() const override {
            if (fails)
                throw std::runtime_error("no width");
            return SizeWish::Exactly(50);
        }
        SizeWish WishedHeight(float) const override { return SizeWish::Exactly(40); }
        bool fails = false;
    };
    Show(R"("/Box": { "RectTransform": { "anchor": "bottom-left", "size": [300, 200] }, "ColumnLayout": {},
              "/Fickle": { "RectTransform": {} },
              "/Inner": { "RectTransform": {}, "RowLayout": {}, "/Leaf": { "RectTransform": { "size": [80, 40] } } } })");
    Fickle& fickle = At("Box/Fickle").AddComponent<Fickle>();
    RectTransform& leaf = Get<RectTransform>("Box/Inner/Leaf");
    RunFrames();

    fickle.fails = true;
    // The error must be logged while the inner row, a sibling of the failing one, still gets its
    // new width in the same frames.
    ExpectError("no width");
    leaf.SetSizeDelta({100, 40});
    RunFrames();
    EXPECT_FLOAT_EQ(OnScreen("Box/Inner/Leaf").width, 100);

    fickle.fails = false;
    leaf.SetSizeDelta({120, 40});
    RunFrames();
    EXPECT_FLOAT_EQ(OnScreen("Box/Inner/Leaf").width, 120);
}

} // namespace
