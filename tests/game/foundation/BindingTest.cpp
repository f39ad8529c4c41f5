/*
 * Checks how bindings written as text in content connect widgets to the fields of a component. A
 * view resolves its binding to a target, listens for that target's announcements and redraws when
 * one concerns its property. Basket is the observable target throughout most tests, and its fields
 * can be changed with or without an announcement, which shows whether a view reacts to the change
 * itself or to the notice. Further tests cover static bindings, faulty ones and PropertyRef, which
 * can write as well as read.
 */
#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/binding/GenericView.h"
#include "game/foundation/binding/Observable.h"
#include "game/foundation/binding/Views.h"
#include "support/engine/EngineTest.h"

namespace {

// SetEggs announces its change, while assigning a field directly stays silent until someone calls
// RaisePropertyChanged. The tests rely on that difference.
class Basket : public ObservableComponent {
public:
    void SetEggs(int count) {
        eggs = count;
        RaisePropertyChanged("eggs");
    }

    int eggs = 3;
    float fullness = 0.25f;
    bool isOpen = true;
    bool isShiny = false;
    Sprite* icon = nullptr;
};

// The described name is Tests.Basket, but bindings and content also reach the type by the short
// name Basket. Field names here are what bindings must spell, including case.
DESCRIBE(Basket)
    .Named("Tests.Basket")
    .Field("eggs", &Basket::eggs)
    .Field("fullness", &Basket::fullness)
    .Field("isOpen", &Basket::isOpen)
    .Field("isShiny", &Basket::isShiny)
    .Field("icon", &Basket::icon);

class BindingTest : public EngineTest {
protected:
    static Basket& NewBasket(int eggs) {
        Basket& basket = SceneObject::Create("Basket").AddComponent<Basket>();
        basket.eggs = eggs;
        return basket;
    }
    // Inactive objects are included so that the text can still be read from a view that is
    // switched off.
    static std::string TextOf(const Component& root) {
        return root.GetComponentInChildren<Text>(Include::Inactive)->GetText();
    }

    /// A label under a value view of another type, under a value view of a basket.
    GenericViewBase& SpawnEggLabel(Basket& basket) {
        // The inner view supplies a bool, which can't provide eggs, so the label has to look past
        // it to the outer view. That one is marked manual and has no value until SetManualTarget
        // hands it the basket.
        auto& view = Spawn<GenericViewBase>(R"({
            "GenericView": { "property": "manual Tests.Basket" },
            "/Inner": {
                "GenericView": { "property": "Basket.isOpen" },
                "/Label": { "Text": {}, "TextView": { "textObject": "@.", "properties": ["Basket.eggs"] } } } })");
        view.SetManualTarget(Value::Of(basket));
        RunFrames();
        return view;
    }
};

TEST(PropertyChangedEventArgs, ConcernsTheNamedMembersOrWithoutNamesAll) {
    using Names = std::vector<std::string>;
    // An empty change name with no names, or with only empty ones, concerns every member.
    // Otherwise the match is exact and case-sensitive, and a listener without a name is not
    // reached by a change to eggs.
    const struct {
        PropertyChangedEventArgs change;
        const char* listener;
        bool matches;
    } cases[] = {
        {{"", std::nullopt}, "eggs", true},     {{"", Names{"", ""}}, "eggs", true},
        {{"eggs", std::nullopt}, "eggs", true}, {{"eggs", std::nullopt}, "Eggs", false},
        {{"eggs", std::nullopt}, "", false},    {{"", Names{"icon", "eggs"}}, "eggs", true},
        {{"", Names{"icon"}}, "eggs", false},
    };
    // Iterating by reference matters here: the case number is the distance of each element's
    // address from the start of the array.
    for (const auto& each : cases)
        EXPECT_EQ(each.change.MatchesProperty(each.listener), each.matches) << "case " << &each - cases;
}

TEST_F(BindingTest, AViewFollowsTheNearestFittingValueViewAndItsTargetsAnnouncements) {
    Basket& basket = NewBasket(4);
    GenericViewBase& view = SpawnEggLabel(basket);
    EXPECT_EQ(TextOf(view), "4");
    basket.SetEggs(5);
    EXPECT_EQ(TextOf(view), "5");

    // The value changes but the notice names another field, so the label must keep the 5 it last
    // drew.
    basket.eggs = 6;
    basket.RaisePropertyChanged("icon");
    EXPECT_EQ(TextOf(view), "5");

    // A new target redraws the label at once, without a frame in between, and an empty target
    // clears the text.
    view.SetManualTarget(Value::Of(NewBasket(9)));
    EXPECT_EQ(TextOf(view), "9");
    view.SetManualTarget({});
    EXPECT_EQ(TextOf(view), "");
}

TEST_F(BindingTest, SwitchingOffLeavesTheTargetThatWasListenedToEvenAfterTheParentsValueChanged) {
    Basket& first = NewBasket(1);
    Basket& second = NewBasket(2);
    GenericViewBase& view = SpawnEggLabel(first);
    // The label now depends on the second basket, though it first subscribed to the first one.
    // Switching off must leave neither with a subscriber, or a basket would go on calling a view
    // that is off.
    view.SetManualTarget(Value::Of(second));

    view.Owner().SetActive(false);
    EXPECT_FALSE(first.PropertyChanged.HasSubscribers());
    EXPECT_FALSE(second.PropertyChanged.HasSubscribers());

    // This announcement reaches nobody. Switching on subscribes again but doesn't redraw at once,
    // so the label still shows 2 until the next announcement brings 8.
    second.SetEggs(7);
    view.Owner().SetActive(true);
    EXPECT_EQ(TextOf(view), "2");
    second.SetEggs(8);
    EXPECT_EQ(TextOf(view), "8");
}

TEST_F(BindingTest, TemplatesAreFormattedOrShownAsTheyAre) {
    // Index 2 is out of range for two properties and a lone brace is malformed, so both templates
    // appear unchanged instead of throwing. An empty template shows the first property, the
    // basket's default of 3 eggs.
    for (const auto& [pattern, shown] :
         {std::pair{"{0:00} at {1:F1}", "03 at 0.5"}, {"{0} {2}", "{0} {2}"}, {"{", "{"}, {"", "3"}}) {
        auto& view = Spawn<TextView>(R"({ "Basket": { "fullness": 0.5 }, "Text": {},
            "TextView": { "textObject": "@", "properties": ["nearest Basket.eggs", "nearest Basket.fullness"] } })");
        // The template is set after spawning but before the frame that draws the text.
        view.textTemplate = pattern;
        RunFrames();
        EXPECT_EQ(TextOf(view), shown);
    }
}

TEST_F(BindingTest, ServicesAreReachedThroughTheRegistry) {
    // The static binding reads this member, so it is filled before the view is spawned.
    AppInterface::Config = Content::Load<GameConfig>("Config/Development");
    auto& view = Spawn<GenericViewBase>(R"({ "GenericView": { "property": "static AppInterface.Config" },
        "/Label": { "Text": {}, "TextView": { "textObject": "@.", "properties": ["GameConfig.IsProduction"] } } })");
    RunFrames();
    EXPECT_EQ(TextOf(view), "False");
}

TEST_F(BindingTest, AMisspeltBindingIsAContentError) {
    // In turn: wrong case in the field, an unknown type, an instance field asked for as static,
    // and static without a member. Each one fails while spawning, not at the first redraw.
    for (const std::string binding : {"Basket.Eggs", "Bucket.eggs", "static Basket.eggs", "static Basket"})
        EXPECT_THROW(Spawn(R"({ "GenericView": { "property": ")" + binding + "\" } }"), ContentError) << binding;
}

TEST_F(BindingTest, AReferenceReadsWritesAndReportsEachChangeOnce) {
    Basket& basket = NewBasket(3);
    PropertyRef reference;
    reference.targetTypeName = "Tests.Basket";
    reference.targetPropertyName = "eggs";
    int changes = 0;
    reference.ValueChanged.Subscribe(&basket, [&] { ++changes; });
    // Without a target a read gives the type's default value, not an exception.
    EXPECT_EQ(reference.GetValue<int>(), 0);

    reference.SetManualTargetObject(Value::Of(basket));
    // Setting the same target again is no change, so the count stays at 1.
    reference.SetManualTargetObject(Value::Of(basket));
    EXPECT_EQ(changes, 1);
    reference.SetValue(12);
    EXPECT_EQ(basket.eggs, 12);
    EXPECT_EQ(changes, 2);
    // Types must match exactly when reading: an int is not converted to float.
    EXPECT_THROW(reference.GetValue<float>(), InvalidCastException);

    // An empty property name refers to the target itself. Asking for it as an unrelated component
    // type gives null, and a type name that can't be resolved gives the default value again.
    reference.targetPropertyName = "";
    EXPECT_EQ(reference.GetValue<Basket*>(), &basket);
    EXPECT_EQ(reference.GetValue<Text*>(), nullptr);
    reference.targetTypeName = "Nothing";
    EXPECT_EQ(reference.GetValue<int>(), 0);
}

TEST_F(BindingTest, EachViewRedrawsItsWidget) {
    // The root basket feeds every view here. BoolView copies its isOpen into isShiny of the Twin,
    // a second basket, so the root's own isShiny stays false and the button starts without its
    // highlight.
    Basket& basket = Spawn<Basket>(R"({
        "Basket": { "icon": "Sprites/Ui/Check" },
        "ObjectActiveView": { "property": "nearest Basket.isOpen", "trueObject": "@Open", "falseObject": "@Shut" },
        "BoolView": { "inProperty": "nearest Basket.isOpen",
                      "outProperty": { "targetTypeName": "Basket", "targetPropertyName": "isShiny", "manualTargetObject": "@Twin" } },
        "/Open": {}, "/Shut": {}, "/Twin": { "Basket": {} },
        "/Button": { "Button": {}, "Image": { "sprite": "Sprites/Ui/ButtonGo" },
            "ButtonInteractableView": { "button": "@.", "background": "@.",
                "disabledBackgroundSprite": "Sprites/Ui/ButtonDisabled", "highlightedBackgroundSprite": "Sprites/Ui/ButtonGold",
                "interactableProperty": "nearest Basket.isOpen", "highlightedProperty": "nearest Basket.isShiny" } },
        "/Icon": { "Image": {}, "SpriteView": { "image": "@.", "property": "nearest Basket.icon" } },
        "/Swap": { "Image": { "sprite": "Sprites/Ui/Plus" }, "SpriteSwapView": { "image": "@.", "property": "nearest Basket.isOpen" } },
        "/Label": { "Text": { "color": "#ff0000", "style": "TextStyles/Body" },
            "TextColorView": { "textObject": "@.", "property": "nearest Basket.isOpen" },
            "TextMaterialView": { "textObject": "@.", "disabledMaterial": "TextStyles/Disabled", "property": "nearest Basket.isOpen" } },
        "/Bar": { "RectTransform": { "anchor": "stretch" }, "Image": {}, "ProgressBar": { "progressFill": "@." },
            "ProgressBarView": { "bar": "@.", "property": "nearest Basket.fullness" } } })");
    const auto child = [&](const char* name) { return basket.Owner().Find(name); };
    const auto spriteOf = [&](const char* name) {
        const Sprite* sprite = child(name)->GetComponent<Image>()->sprite;
        return sprite ? sprite->Name() : "";
    };
    const Text& label = *child("Label")->GetComponent<Text>();

    RunFrames();
    EXPECT_TRUE(child("Open")->IsActiveSelf() && !child("Shut")->IsActiveSelf());
    EXPECT_TRUE(child("Twin")->GetComponent<Basket>()->isShiny);
    EXPECT_EQ(spriteOf("Button"), "ButtonGo");
    EXPECT_EQ(spriteOf("Icon"), "Check");
    EXPECT_EQ(spriteOf("Swap"), "Plus");
    EXPECT_EQ(label.color.r, 1);
    // The bar shows progress by moving its right anchor: a fullness of 0.25 puts it at a quarter
    // of the width, with the height untouched.
    EXPECT_EQ(RectTransform::Of(*child("Bar")).AnchorMax(), Vector2(0.25f, 1));

    basket.isShiny = true;
    // Called without a name, the announcement concerns all properties, so the button picks up
    // isShiny without a frame being run.
    basket.RaisePropertyChanged();
    EXPECT_EQ(spriteOf("Button"), "ButtonGold");

    // The basket is still shiny, so the button has to prefer its disabled sprite to the
    // highlighted one. SpriteSwapView was given no sprite for false and therefore leaves the image
    // empty.
    basket.isOpen = false;
    basket.RaisePropertiesChanged({"eggs", "isOpen"});
    EXPECT_TRUE(!child("Open")->IsActiveSelf() && child("Shut")->IsActiveSelf());
    EXPECT_FALSE(child("Twin")->GetComponent<Basket>()->isShiny);
    EXPECT_FALSE(child("Button")->GetComponent<Button>()->interactable);
    EXPECT_EQ(spriteOf("Button"), "ButtonDisabled");
    EXPECT_EQ(spriteOf("Swap"), "");
    EXPECT_EQ(label.color.r, 0.5f);
    EXPECT_EQ(label.Style()->Name(), "Disabled");
}

} // namespace
