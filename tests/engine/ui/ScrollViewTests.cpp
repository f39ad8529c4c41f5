/*
 * Checks scrolling by drag, wheel and direct position, and how taps and drags are shared between a
 * view, its rows and the handlers above it. Both fixtures build a view 200 high over a taller
 * column of rows and record which buttons answer. UiProbe finds controls by name or by the row
 * that shows a text, and returns a problem in words when it cannot.
 */
#include "core/text/Format.h"
#include "engine/render/QuadList.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "support/LogCapture.h"

using namespace Gestures;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Vector2 Middle{640, 360};

/// A window 200 high on ten buttons of 100 each.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        std::string rows;
        for (int i = 0; i < 10; ++i)
            rows += ", \"/Row" + std::to_string(i) + R"(": { "RectTransform": { "size": [0, 100] }, "Button": {} })";
        // The view finds its content by a path relative to itself, and the rows are spliced into
        // that content before the last braces close.
        Show(R"("/View": { "RectTransform": { "size": [300, 200] }, "ScrollView": { "content": "@./Content" },
                  "/Content": { "RectTransform": {}, "ColumnLayout": {})" +
             rows + "}}");
        for (Button* row : canvas->GetComponentsInChildren<Button>())
            row->onClick.SubscribeUnowned([this, row] { clicked.push_back(row->Owner().Name()); });
    }

    // How far the top of the content stands above the top of the view: 0 at the start, negative
    // when pulled past it, and at most 10 * 100 - 200 = 800.
    float Scrolled() const { return OnScreen("View/Content").YMax() - OnScreen("View").YMax(); }
    ScrollView& View() const { return Get<ScrollView>("View"); }

    std::vector<std::string> clicked;
};

TEST_F(ScrollViewTest, AFlickGlidesOnAndClicksNothing) {
    Drag(Middle, Middle + Vector2(0, 80));
    const float released = Scrolled();
    // Allows 55 to 85 for a drag of 80, since the content need not follow the whole way.
    EXPECT_NEAR(released, 70, 15);
    RunSeconds(0.2f);
    EXPECT_GT(Scrolled(), released + 30);

    // A press stops the glide at once, and the content holds still for as long as the pointer
    // stays down. The drag began on a row, yet no button may count it as a click.
    Press(Middle);
    const float caught = Scrolled();
    RunSeconds(0.5f);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(ScrollViewTest, ItResistsAndSpringsBackAtItsEnds) {
    Drag(Middle, Middle - Vector2(0, 300));
    // Pulled 300 past its start, the content gives way by less than half of that, and then returns
    // to exactly 0.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -150);
    RunSeconds(2);
    EXPECT_EQ(Scrolled(), 0);

    TurnWheel(Middle, -100);
    // The wheel stops at the end without overshooting. The normalised position runs from 1 at the
    // top to 0 at the bottom.
    EXPECT_EQ(Scrolled(), 800);
    EXPECT_EQ(View().NormalizedPosition().y, 0);
}

TEST_F(ScrollViewTest, ThePositionHoldsWithinWhatIsThere) {
    View().SetVerticalNormalizedPosition(0.25f);
    // A quarter up from the bottom is (1 - 0.25) * 800 = 600. With five rows gone the furthest is
    // 500 - 200 = 300, so the view is pulled back to that.
    EXPECT_EQ(Scrolled(), 600);
    for (int i = 0; i < 5; ++i)
        At("View/Content").Child(i).SetActive(false);
    RunFrames();
    EXPECT_EQ(Scrolled(), 300);
    // A position that is not a number must not reach the layout; it leaves the view at the top.
    View().SetNormalizedPosition(Vector2(std::nanf("")));
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, AnEdgeWithRowsBehindItFades) {
    View().edgeShade = Color{0.9f, 0.8f, 0.6f, 1};
    // Which edges fade, as the centres of the bands that span the view's width.
    const auto shadedEdges = [&] {
        QuadList list;
        View().DrawOverChildren(list);
        const Rect view = View().Transform().LocalRect();
        std::vector<std::string> edges;
        for (const Quad& quad : list.Quads()) {
            // Only bands as wide as the view are edge shades; whatever else the view draws is
            // passed over.
            if (quad.halfSize.x * 2 != view.width)
                continue;
            edges.push_back(quad.origin.y > view.Center().y ? "top" : "bottom");
            // Solid at the edge itself, clear towards the middle.
            const bool top = quad.origin.y > view.Center().y;
            EXPECT_EQ((top ? quad.color : quad.bottomColor).a, 1);
            EXPECT_EQ((top ? quad.bottomColor : quad.color).a, 0);
        }
        return edges;
    };
    const struct {
        float position;
        std::vector<std::string> edges;
    } cases[] = {{1, {"bottom"}}, {0.5f, {"top", "bottom"}}, {0, {"top"}}};
    // An edge fades only if rows are hidden behind it: at position 1 nothing is left above, and at
    // 0 nothing below.
    for (const auto& [position, edges] : cases) {
        View().SetVerticalNormalizedPosition(position);
        EXPECT_EQ(shadedEdges(), edges) << "at " << position;
    }

    View().edgeShade = Color::Clear;
    View().SetVerticalNormalizedPosition(0.5f);
    EXPECT_THAT(shadedEdges(), testing::IsEmpty());
}

TEST_F(ScrollViewTest, HiddenRowsTakeNoTapsUntilScrolledTo) {
    // Row3 lies 300 to 400 down a view of 200, so its centre is outside, and a tap there must hit
    // neither the row nor the view. Tapping by name brings the row into view first.
    TapAt(OnScreen("View/Content/Row3").Center());
    EXPECT_FALSE(Ui::IsPointerOver());
    Tap("Row8");
    Tap("Row1");
    EXPECT_THAT(clicked, ElementsAre("Row8", "Row1"));
}

/// Dishes in a list 200 high, each with its own button, under a banner that names one of them.
class RowListTest : public UiTest {
protected:
    RowListTest() {
        std::string rows;
        for (const char* dish : {"Jam", "Eggs", "Pie", "Pancakes", "Tart"}) {
            // Braces are doubled because Format reads single ones as placeholders.
            rows += Format(R"(, "/{0}": {{ "RectTransform": {{ "size": [0, 100] }}, "RowLayout": {{}},
                "/Name": {{ "RectTransform": {{ "size": [150, 50] }}, "Text": {{ "text": "{0}" }} }},
                "/Cook": {{ "RectTransform": {{ "size": [100, 50] }}, "Button": {{}},
                           "/Label": {{ "RectTransform": {{}}, "Text": {{ "text": "Cook" }} }} }} }})",
                           dish);
        }
        Show(R"("/Banner": { "RectTransform": { "position": [0, 250], "size": [300, 50] }, "Text": { "text": "Tart" } },
                "/View": { "RectTransform": { "size": [300, 200] }, "ScrollView": { "content": "@./Content" },
                  "/Content": { "RectTransform": {}, "ColumnLayout": {})" +
             rows + "}}");
        // All the buttons have the same name, so each click is recorded under the name of the row
        // that holds the button.
        for (Button* cook : canvas->GetComponentsInChildren<Button>())
            cook->onClick.SubscribeUnowned([this, cook] { cooked.push_back(cook->Owner().Parent()->Name()); });
    }

    // Finds the control through the text its row shows, then a point to tap on it. Either failure
    // ends the helper before it taps and reports the problem.
    void TapIn(std::string_view control, std::string_view row) {
        const UiProbe::RowControl found = UiProbe::FindControlInRow(control, row);
        ASSERT_TRUE(found.control) << found.problem;
        const UiProbe::TapTarget target = UiProbe::FindTapTarget(*found.control);
        ASSERT_TRUE(target.point) << target.problem;
        TapAt(*target.point);
    }

    // Gives the reason from whichever step failed: finding the control in its row, or finding a
    // point to tap on it.
    static std::string Problem(std::string_view control, std::string_view row) {
        const UiProbe::RowControl found = UiProbe::FindControlInRow(control, row);
        return found.control ? UiProbe::FindTapTarget(*found.control).problem : found.problem;
    }

    std::vector<std::string> cooked;
};

TEST_F(RowListTest, ATapInARowPressesItsOwnControl) {
    // Tart is also the banner's text, but the banner is no row with a button. Its row starts 400
    // down, so the search must bring it into view, as TapIn does no scrolling itself.
    TapIn("Cook", "Tart");
    TapIn("Cook", "Eggs");
    // The label sits inside the button, so a tap on it presses the button.
    TapIn("Label", "Pancakes");
    EXPECT_THAT(cooked, ElementsAre("Tart", "Eggs", "Pancakes"));
}

TEST_F(RowListTest, ARowWithoutTheControlFailsRatherThanPressingANeighbour) {
    At("View/Content/Pie/Cook").SetActive(false);
    EXPECT_THAT(Problem("Cook", "Pie"), HasSubstr("Pie/Cook is switched off"));
    // Now Pie has no such control and Eggs has two. Neither has exactly one, so both are refused
    // instead of one being picked.
    At("View/Content/Pie/Cook").SetParent(&At("View/Content/Eggs"));
    for (const char* row : {"Pie", "Eggs"}) {
        EXPECT_THAT(Problem("Cook", row), HasSubstr(Format("no row that shows \"{0}\" has one \"Cook\"", row)));
    }
    Get<Text>("View/Content/Jam/Name").SetText("Tart");
    // Two rows now show this text, Jam's and Tart's own; the banner is not counted.
    EXPECT_THAT(Problem("Cook", "Tart"), HasSubstr("2 rows show \"Tart\""));
    EXPECT_THAT(Problem("Cook", "Soup"), HasSubstr("nothing on the screen"));
    EXPECT_THAT(cooked, ElementsAre());
}

TEST_F(ScrollViewTest, ASidewaysDragGoesToTheHandlerAbove) {
    struct Pager : Component, IDragHandler {
        void OnDrag(const PointerEventData& event) override { travel = event.position.x - event.pressPosition.x; }
        float travel = 0;
    };
    const Pager& pager = canvas->AddComponent<Pager>();
    // The drag goes mostly sideways, which a view that scrolls up and down leaves to the pager
    // above it. Travel is measured from the press, so the pager sees the full 120 while the
    // content stays put.
    Drag(Middle, Middle + Vector2(120, 20));
    EXPECT_EQ(pager.travel, 120);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, AHandlerThatFailsLeavesTheWheelAndTheDragToTheView) {
    struct Faulty : Component, IDragHandler, IWheelHandler {
        bool AcceptsDrag(Vector2) const override { throw std::runtime_error("faulty handler"); }
        void OnDrag(const PointerEventData&) override {}
        bool OnWheel(Vector2) override { throw std::runtime_error("faulty handler"); }
    };
    At("View/Content/Row0").AddComponent<Faulty>();
    // The fault must be logged and not end the event: the wheel turn still reaches the view and
    // scrolls it by 90.
    ExpectError("faulty handler");
    TurnWheel(Middle, -1);
    EXPECT_EQ(Scrolled(), 90);
    Drag(Middle, Middle + Vector2(0, 80));
    // The drag starts from 90 and adds most of its 80.
    EXPECT_GT(Scrolled(), 130);
}

} // namespace
