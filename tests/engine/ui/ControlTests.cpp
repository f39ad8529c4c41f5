/*
 * Drives buttons, toggles and input fields with simulated pointer and keyboard input, then checks
 * what they report and what the screen shows. Each fixture builds its widgets from a JSON scene,
 * subscribes to their events and collects the results in its own members. Widgets are reached by
 * path, and taps go either to a screen position or to a name or label that UiProbe resolves.
 */
#include "engine/input/Input.h"
#include "engine/render/QuadList.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"

using namespace Gestures;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Vector2 Middle{640, 360};
constexpr Vector2 Corner{5, 5};

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        // Cover stands after Group and so lies in front of the button, but it starts inactive and
        // blocks nothing until a test turns it on.
        Show(
            R"("/Group": { "CanvasGroup": {}, "/Go": { "extends": "Widgets/Button", "/Label": { "Text": { "text": "<b>Go!</b>" } } } },
                "/Cover": { "active": false, "Image": {}, "CanvasGroup": {} })");
        Get<Button>("Group/Go").onClick.SubscribeUnowned([this] { ++clicks; });
    }

    // Compares the count before and after, so one test can ask repeatedly, whatever was clicked
    // earlier.
    bool TapClicks() {
        const int before = clicks;
        TapAt(Middle);
        return clicks > before;
    }

    int clicks = 0;
};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOnTheButton) {
    // None of these is a click: the first is released off the button, the second is pressed off
    // it, and the third loses the window's focus before any release.
    Drag(Middle, Corner);
    Drag(Corner, Middle);
    Press(Middle);
    Input::Feed(WindowEvent::FocusLost);
    RunFrames();
    EXPECT_EQ(clicks, 0);

    // Three clicks: a press that moves 60 but stays on the button, a press with no frame run here
    // before its release, and a tap found by the label without its tags.
    Drag(Middle, Middle + Vector2(60, 0));
    Input::Feed(PointerEvent{PointerPhase::Down, Middle});
    Release(Middle);
    Tap("Go!");
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, CoversAndGroupsDecideWhetherItAnswers) {
    At("Cover").SetActive(true);
    EXPECT_FALSE(TapClicks());
    EXPECT_THAT(UiProbe::FindTapTarget("Go!").problem, HasSubstr("/Cover"));
    Get<CanvasGroup>("Cover").blocksRaycasts = false;
    EXPECT_TRUE(TapClicks());
    EXPECT_FALSE(Ui::Covers(Corner));

    // A group that is not interactable silences the button but still covers the screen, so the tap
    // does not fall through to what lies behind.
    Get<CanvasGroup>("Group").interactable = false;
    EXPECT_FALSE(TapClicks());
    EXPECT_TRUE(Ui::Covers(Middle));
    EXPECT_THAT(UiProbe::FindTapTarget("Group/Go").problem, HasSubstr("not interactable"));

    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Go!"));
    Get<CanvasGroup>("Group").alpha = 0;
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre());
}

TEST_F(ButtonTest, ItsGroupsRuleItFromOutsideItsOwnCanvas) {
    // With its own canvas the button is sorted apart from its parents, yet the group above must
    // still rule its input, its cover and its opacity.
    At("Group/Go").AddComponent<Canvas>().sortingOrder = 1;
    const auto drawn = [] {
        QuadList list;
        Ui::Draw(list);
        return list.Quads().size();
    };
    EXPECT_TRUE(TapClicks());
    EXPECT_GT(drawn(), 0u);

    CanvasGroup& group = Get<CanvasGroup>("Group");
    group.interactable = false;
    EXPECT_FALSE(TapClicks());
    group.blocksRaycasts = false;
    EXPECT_FALSE(Ui::Covers(Middle));
    group.alpha = 0;
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre());
    EXPECT_EQ(drawn(), 0u);

    // A group of its own that ignores its parents frees the button from all three settings at
    // once.
    At("Group/Go").AddComponent<CanvasGroup>().ignoreParentGroups = true;
    EXPECT_TRUE(TapClicks());
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Go!"));
    EXPECT_GT(drawn(), 0u);
}

TEST_F(ButtonTest, TheHigherCanvasTakesTheTap) {
    Canvas& other = Spawn<Canvas>(R"({ "Canvas": { "sortingOrder": -1 }, "Image": {} })");
    EXPECT_TRUE(TapClicks());
    other.sortingOrder = 1;
    EXPECT_FALSE(TapClicks());
}

TEST_F(ButtonTest, AClickThatRemovesItsButtonStillShieldsTheWorld) {
    // The handler destroys the button while its click is being handled. The pointer must still
    // count as over the interface for that tap, or the world behind would take it too; running
    // frames then clears it.
    Get<Button>("Group/Go").onClick.SubscribeUnowned([this] { DestroyImmediate(&At("Group")); });
    EXPECT_TRUE(TapClicks());
    EXPECT_TRUE(Ui::IsPointerOver());
    RunFrames();
    EXPECT_FALSE(Ui::IsPointerOver());
}

using ControlTest = UiTest;

TEST_F(ControlTest, OneToggleOfAGroupIsOn) {
    Show(R"("/Bar": { "extends": "Widgets/TabBar", "RectTransform": { "size": [400, 60] },
              "/A": { "extends": "Widgets/Tab", "Toggle": { "isOn": true } }, "/B": { "extends": "Widgets/Tab" } })");
    std::string heard;
    for (const std::string name : {"A", "B"})
        Get<Toggle>("Bar/" + name).ValueChanged.SubscribeUnowned([&, name](bool on) {
            // Events are noted in order, so "A-B+" proves that the old toggle goes off before the
            // new one comes on. The second tap on B adds nothing, as the toggle that is on stays
            // on.
            heard += name + (on ? "+" : "-");
        });

    Tap("B");
    Tap("B");
    EXPECT_EQ(heard, "A-B+");
    // Setting A silently still turns B off and updates both marks; only the events are left out.
    Get<Toggle>("Bar/A").SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, "A-B+");
    EXPECT_TRUE(At("Bar/A/On").IsActiveSelf());
    EXPECT_FALSE(At("Bar/B/On").IsActiveSelf());
}

class InputFieldTest : public UiTest {
protected:
    // Puts the given JSON members into the field's settings, where an empty string means defaults,
    // and taps the field so that it has the focus on return.
    InputField& ShowField(const std::string& fields) {
        Show(R"("/Field": { "extends": "Widgets/InputField", "RectTransform": { "size": [300, 60] },
                  "/Area/Placeholder": { "Text": { "text": "Hint" } }, "InputField": {)" +
             fields + "}}");
        InputField& field = Get<InputField>("Field");
        field.EditEnded.SubscribeUnowned([this](const std::string& text) { ended.push_back(text); });
        Tap("Field");
        return field;
    }

    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, EditsWholeCharactersAndEndsOnEnterOrAPressElsewhere) {
    ShowField("");
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Hint"));
    Type("<b>éa\n");
    // The typed line break was dropped without ending the edit. The caret steps back over a,
    // Backspace removes both bytes of é, and ü goes in there. The tag stays visible, as the field
    // does not read markup.
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    Type("ü");
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("<b>üa"));
    PressKey(Key::Enter);
    Type("ignored");

    Tap("Field");
    Type("!");
    TapAt(Corner);
    EXPECT_THAT(ended, ElementsAre("<b>üa", "<b>üa!"));
}

TEST_F(InputFieldTest, ItsSettingsLimitWhatIsTypedAndShown) {
    const struct {
        const char *settings, *text, *shown;
    } cases[] = {{R"("contentType": "Integer")", "-12", "-12"},
                 {R"("contentType": "Password")", "-1é-2", "•••••"},
                 {R"("characterLimit": 3)", "-1é", "-1é"},
                 {R"("readOnly": true)", "", "Hint"}};
    for (const auto& [settings, text, shown] : cases) {
        const InputField& field = ShowField(settings);
        // An integer takes a minus only in front, so é and the second minus are dropped. The limit
        // of 3 counts characters, not bytes: "-1é" is four bytes long. A password keeps its text
        // and shows one dot for each character.
        Type("-1é-2");
        EXPECT_EQ(field.GetText(), text);
        EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre(shown));
        // Destroying the field straight after typing must not report an end of editing, which the
        // check after the loop confirms.
        DestroyImmediate(canvas);
    }
    EXPECT_THAT(ended, ElementsAre());
}

TEST_F(InputFieldTest, LongTextScrollsToKeepTheCaretInView) {
    const Text& label = *ShowField("").label;
    const auto textEnd = [&] { return label.Transform().ScreenRect().x + label.PreferredWidth(); };
    Type(std::string(60, 'w'));
    // Sixty letters are far wider than the field, so the label slides left until its end, where
    // the caret is, meets the right edge.
    EXPECT_NEAR(textEnd(), OnScreen("Field/Area").XMax(), 6);
    PressKey(Key::Home);
    EXPECT_NEAR(label.Transform().ScreenRect().x, OnScreen("Field/Area").x, 1);
}

} // namespace
