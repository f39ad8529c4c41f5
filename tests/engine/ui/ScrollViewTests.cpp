#include "engine/ui/UiTest.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "support/LogCapture.h"

using namespace Gestures;
using testing::ElementsAre;

namespace {

constexpr Vector2 Middle{640, 360};

/// A window 200 high on ten buttons of 100 each.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        std::string rows;
        for (int i = 0; i < 10; ++i)
            rows += ", \"/Row" + std::to_string(i) + R"(": { "RectTransform": { "size": [0, 100] }, "Button": {} })";
        Show(R"("/View": { "RectTransform": { "size": [300, 200] }, "ScrollView": { "content": "@./Content" },
                  "/Content": { "RectTransform": {}, "ColumnLayout": {})" +
             rows + "}}");
        for (Button* row : canvas->GetComponentsInChildren<Button>())
            row->onClick.SubscribeUnowned([this, row] { clicked.push_back(row->Owner().Name()); });
    }

    float Scrolled() const { return OnScreen("View/Content").YMax() - OnScreen("View").YMax(); }
    ScrollView& View() const { return Get<ScrollView>("View"); }

    std::vector<std::string> clicked;
};

TEST_F(ScrollViewTest, AFlickGlidesOnAndClicksNothing) {
    Drag(Middle, Middle + Vector2(0, 80));
    const float released = Scrolled();
    EXPECT_NEAR(released, 70, 15);
    RunSeconds(0.2f);
    EXPECT_GT(Scrolled(), released + 30);

    Press(Middle);
    const float caught = Scrolled();
    RunSeconds(0.5f);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(ScrollViewTest, ItResistsAndSpringsBackAtItsEnds) {
    Drag(Middle, Middle - Vector2(0, 300));
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -150);
    RunSeconds(2);
    EXPECT_EQ(Scrolled(), 0);

    TurnWheel(Middle, -100);
    EXPECT_EQ(Scrolled(), 800);
    EXPECT_EQ(View().NormalizedPosition().y, 0);
}

TEST_F(ScrollViewTest, ThePositionHoldsWithinWhatIsThere) {
    View().SetVerticalNormalizedPosition(0.25f);
    EXPECT_EQ(Scrolled(), 600);
    for (int i = 0; i < 5; ++i)
        At("View/Content").Child(i).SetActive(false);
    RunFrames();
    EXPECT_EQ(Scrolled(), 300);
    View().SetNormalizedPosition(Vector2(std::nanf("")));
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, HiddenRowsTakeNoTapsUntilScrolledTo) {
    TapAt(OnScreen("View/Content/Row3").Center());
    EXPECT_FALSE(Ui::IsPointerOver());
    Tap("Row8");
    Tap("Row1");
    EXPECT_THAT(clicked, ElementsAre("Row8", "Row1"));
}

TEST_F(ScrollViewTest, ASidewaysDragGoesToTheHandlerAbove) {
    struct Pager : Component, IDragHandler {
        void OnDrag(const PointerEventData& event) override { travel = event.position.x - event.pressPosition.x; }
        float travel = 0;
    };
    const Pager& pager = canvas->AddComponent<Pager>();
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
    ExpectError("faulty handler");
    TurnWheel(Middle, -1);
    EXPECT_EQ(Scrolled(), 90);
    Drag(Middle, Middle + Vector2(0, 80));
    EXPECT_GT(Scrolled(), 130);
}

} // namespace
