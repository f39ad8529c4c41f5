/*
 * Answers what the interface shows and where a tap would land, by asking the live scene the same
 * hit-test questions that a real pointer does. It draws on two sources, scene objects under
 * canvases and the items of the GUI layer, and the layer goes first when a tap target is sought by
 * words. Scene searches start from the list of shown objects, which also brings the layout up to
 * date, then filter it by words or name. A chosen object is scrolled into view where that is
 * allowed, and a grid of points on it is tried until one reaches it. Failures come back as a
 * sentence in `problem`, not as exceptions.
 */
#include "engine/ui/UiProbe.h"

#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/gui/GuiLayer.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Text.h"

#include <algorithm>

using UiProbe::TapTarget;

namespace {

/// Where on a rectangle to try, as fractions of it: the middle first.
constexpr float Samples[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

/// Back to front.
std::vector<SceneObject*> ShownObjects() {
    // The rectangles read from here on, here and by callers that go on to aim, must match the
    // current layout.
    Ui::UpdateLayout();
    std::vector<std::pair<std::vector<int>, SceneObject*>> shown;
    for (const Canvas* canvas : Canvas::All()) {
        for (const RectTransform* rect : canvas->GetComponentsInChildren<RectTransform>()) {
            const Exposure exposure = Exposure::Of(rect->Owner());
            // An object below nested canvases can turn up in the search from each of them. Only
            // its nearest canvas passes this test, so it is listed once, and under a disabled
            // canvas `exposure.canvas` is null and matches none.
            if (exposure.canvas != canvas || exposure.opacity <= 0 || rect->Owner().IsDoomed())
                continue;
            if (std::vector<int> order = HitTest::DrawOrder(rect->Owner(), *canvas); !order.empty())
                shown.emplace_back(std::move(order), &rect->Owner());
        }
    }
    // The vectors compare element by element, and a shorter one that is the start of a longer one
    // comes first. So a parent at {0, 0, 2} sorts before its child at {0, 0, 2, 1}, and both
    // before the next sibling at {0, 0, 3}.
    std::ranges::sort(shown, {}, &std::pair<std::vector<int>, SceneObject*>::first);
    std::vector<SceneObject*> objects;
    for (const auto& [order, object] : shown)
        objects.push_back(object);
    return objects;
}

// Empty stands for no label, a disabled one or a fully transparent one. Only the label's own
// colour is looked at here; fading by canvas groups is left to `ShownObjects`.
std::string WordsOf(const SceneObject& object) {
    const Text* label = object.GetComponent<Text>();
    return label && label->IsEnabled() && label->color.a > 0 ? Strings::Trim(label->PlainText()) : "";
}

// The slash put before both sides makes the match start at a whole name: "Buy" fits "Shop/Row
// 2/Buy" but not "Shop/PreBuy". An object under "Row(Clone)" can be asked for with or without the
// suffix, since both spellings are tried.
bool IsCalled(const SceneObject& object, std::string_view name) {
    const std::string path = "/" + object.Path();
    const std::string ending = "/" + std::string(name);
    return path.ends_with(ending) || Strings::Replace(path, "(Clone)", "").ends_with(ending);
}

// A plain function, so that it can also be passed as a predicate, where null counts as false.
SceneObject* ClickReceiver(const SceneObject* object) {
    return HitTest::Receiver<IPointerClickHandler>(object);
}

/// A tap reaches an object if it lands on it, inside it, or on something that hands the click to the same control.
bool Reaches(const SceneObject& hit, const SceneObject& object) {
    // With a receiver, what counts is where the click ends up: a tap that lands on a button's icon
    // reaches the button's label too. Without one, the hit may also be an ancestor, such as the
    // panel that a plain caption stands on.
    const SceneObject* receiver = ClickReceiver(&object);
    return receiver ? ClickReceiver(&hit) == receiver : hit.IsUnder(object) || object.IsUnder(hit);
}

TapTarget Aim(SceneObject& object) {
    // Only the part left by the screen and the clips around it is sampled, so a half-scrolled item
    // is tried on its visible half.
    const Rect area = RectTransform::Of(object).ScreenRect().Intersection(Exposure::Of(object).window);
    if (area.IsEmpty())
        return {{}, Format("{0} is off the screen or has no size", object.Path())};

    const SceneObject* receiver = ClickReceiver(&object);
    const Selectable* control = receiver ? receiver->GetComponent<Selectable>() : nullptr;
    // Each failed point overwrites this, so if all 25 fail, the reason given is that of the last
    // one tried, near the maximum corner.
    std::string problem;
    // The rows go outside, so the first five points all lie at middle height. For an area from
    // (100, 200) of size (200, 40) they begin with (200, 220) and (150, 220). The first point that
    // reaches the object wins.
    for (const float y : Samples) {
        for (const float x : Samples) {
            const Vector2 point = area.Min() + area.Size() * Vector2(x, y);
            const SceneObject* hit = HitTest::TopmostAt(point);
            // The GUI layer is asked first because it lies above the canvases. Whether the control
            // is interactable matters only once a point reaches it, so a covered control is
            // reported as covered. No other point could change that answer, hence the immediate
            // return.
            if (GuiLayer::Current().Covers(point))
                problem = "is covered by a development screen";
            else if (!hit || !Reaches(*hit, object))
                problem = hit ? "is covered by " + hit->Path() : "takes no taps";
            else if (control && !control->IsInteractable())
                return {{}, object.Path() + " is not interactable"};
            else
                return {point, ""};
        }
    }
    return {{}, object.Path() + " " + problem};
}

/// The nearest object from `object` up to `around` that takes clicks when it is switched on, or null.
SceneObject* ControlOf(SceneObject& object, const SceneObject& around) {
    // `around` itself is still tested before the climb ends.
    for (SceneObject* step = &object; step; step = step == &around ? nullptr : step->Parent()) {
        // `HitTest::Receiver` would not do here, as it passes over components on inactive objects.
        // This asks only whether the component itself is enabled.
        if (std::ranges::any_of(step->Components(), [](const Component* component) {
                return component->IsEnabled() && dynamic_cast<const IPointerClickHandler*>(component);
            }))
            return step;
    }
    return nullptr;
}

/// The controls so called within `around`, switched on or not: a label on a control stands for the control.
std::vector<SceneObject*> ControlsCalledWithin(SceneObject& around, std::string_view textOrName) {
    std::vector<SceneObject*> controls;
    for (const RectTransform* rect : around.GetComponentsInChildren<RectTransform>(Include::Inactive)) {
        SceneObject& object = rect->Owner();
        if (WordsOf(object) != textOrName && !IsCalled(object, textOrName))
            continue;
        // A button named "Buy" with a label reading "Buy" matches twice but leads to one control,
        // so duplicates are dropped. A match with no control up to `around` is ignored.
        SceneObject* control = ControlOf(object, around);
        if (control && std::ranges::find(controls, control) == controls.end())
            controls.push_back(control);
    }
    return controls;
}

/// The item of a scrolled list that holds the object, if it is in one.
const SceneObject* ListItemAround(const SceneObject& object) {
    const ScrollView* view = object.GetComponentInParent<ScrollView>();
    const SceneObject* content = view && view->content ? &view->content->Owner() : nullptr;
    // Climbs until the parent is the list's content. An object in the view but outside its
    // content, or the content itself, runs out of parents and gives null.
    for (const SceneObject* item = &object; content && item->Parent(); item = item->Parent()) {
        if (item->Parent() == content)
            return item;
    }
    return nullptr;
}

/// The one control so called in the row that the label heads, or null.
SceneObject* ControlInRowOf(SceneObject& label, std::string_view textOrName) {
    const SceneObject* outermost = ListItemAround(label);
    // Widens the search one ancestor at a time, and the first level that holds any such control
    // decides. With a label and a "Buy" button side by side in a row, the label's own level finds
    // nothing and the row finds one. The list item is the last level tried; outside a list the
    // climb may go on to the root.
    for (SceneObject* row = &label; row; row = row->Parent()) {
        const std::vector<SceneObject*> controls = ControlsCalledWithin(*row, textOrName);
        // Around several, the label heads no row of its own, as a banner that names a dish over the list does not.
        if (!controls.empty() || row == outermost)
            return controls.size() == 1 ? controls.front() : nullptr;
    }
    return nullptr;
}

// Compares addresses, so `item` has to be the layer's own entry, not a copy. A button with another
// item over its visible centre gives no point.
std::optional<Vector2> AimAt(const GuiItem& item) {
    const Vector2 point = item.Visible().Center();
    return item.isButton && GuiLayer::Current().ItemAt(point) == &item ? std::optional(point) : std::nullopt;
}

} // namespace

std::vector<std::string> UiProbe::VisibleTexts() {
    std::vector<std::string> texts;
    for (const SceneObject* object : ShownObjects())
        texts.push_back(WordsOf(*object));
    for (const GuiItem& item : GuiLayer::Current().Items())
        texts.push_back(item.text);
    // Objects without a readable label were added as empty strings.
    std::erase(texts, "");
    return texts;
}

// Each label is searched by itself, so a phrase split over two labels is not found.
bool UiProbe::ShowsText(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& shown) { return Strings::Contains(shown, text); });
}

TapTarget UiProbe::FindTapTarget(std::string_view textOrName) {
    for (const GuiItem& item : GuiLayer::Current().Items()) {
        if (item.text == textOrName && AimAt(item))
            return {AimAt(item), ""};
    }

    // These come front to back, and the order decides both which match is tried first and whose
    // problem is reported.
    std::vector<SceneObject*> matches = ShownObjectsCalled(textOrName);
    // A caption that happens to read the same must not stand in for a control that is out of reach.
    if (std::ranges::any_of(matches, ClickReceiver))
        std::erase_if(matches, std::not_fn(ClickReceiver));
    if (matches.empty())
        return {{}, Format("nothing on the screen reads or is named \"{0}\"", textOrName)};

    // Each attempt may scroll the views around the match, even if it then fails.
    for (SceneObject* match : matches) {
        if (TapTarget target = FindTapTarget(*match); target.point)
            return target;
    }
    // Asked again so that the reason returned, and the final scrolling, belong to the frontmost
    // match and not to the last one tried.
    return FindTapTarget(*matches.front());
}

UiProbe::RowControl UiProbe::FindControlInRow(std::string_view textOrName, std::string_view rowText) {
    const std::vector<SceneObject*> labels = ShownObjectsCalled(rowText);
    if (labels.empty())
        return {nullptr, Format("nothing on the screen reads or is named \"{0}\"", rowText)};
    // Two labels with the same words in one row lead to the same control, which must count once or
    // the row would seem ambiguous.
    std::vector<SceneObject*> controls;
    for (SceneObject* label : labels) {
        SceneObject* control = ControlInRowOf(*label, textOrName);
        if (control && std::ranges::find(controls, control) == controls.end())
            controls.push_back(control);
    }
    if (controls.empty())
        return {nullptr, Format("no row that shows \"{0}\" has one \"{1}\"", rowText, textOrName)};
    // Picking one of several rows would make the result depend on drawing order, so this fails and
    // tells how many there are.
    if (controls.size() > 1)
        return {nullptr, Format("{0} rows show \"{1}\" and have a \"{2}\"", controls.size(), rowText, textOrName)};
    return {controls.front(), ""};
}

TapTarget UiProbe::FindTapTarget(SceneObject& object) {
    Ui::UpdateLayout();
    if (!object.IsActiveInHierarchy())
        return {{}, object.Path() + " is switched off"};
    // Inside nested scroll views each of them may hide the object, so all are scrolled. A view on
    // the object itself is left out, since it moves only what is inside it.
    for (ScrollView* view : object.GetComponentsInParent<ScrollView>()) {
        if (&view->Owner() != &object)
            view->ScrollIntoView(RectTransform::Of(object));
    }
    return Aim(object);
}

std::vector<Vector2> UiProbe::TappablePoints() {
    std::vector<Vector2> points;
    for (SceneObject* control : ShownControls()) {
        // A control that is covered, clipped away or not interactable gives no point and is left
        // out.
        if (const std::optional<Vector2> point = TapPoint(*control))
            points.push_back(*point);
    }
    for (const GuiItem& item : GuiLayer::Current().Items()) {
        if (const std::optional<Vector2> point = AimAt(item))
            points.push_back(*point);
    }
    return points;
}

std::vector<SceneObject*> UiProbe::ShownControls() {
    std::vector<SceneObject*> controls = ShownObjects();
    // Keeps objects that receive their own clicks. A button's label hands its click to the button,
    // so it is dropped and the button stays.
    std::erase_if(controls, [](SceneObject* object) { return ClickReceiver(object) != object; });
    return controls;
}

// Does not update the layout, so the rectangles must be current already; `TappablePoints` gets
// that from `ShownControls`.
std::optional<Vector2> UiProbe::TapPoint(SceneObject& control) {
    return Aim(control).point;
}

std::string UiProbe::WordsIn(const SceneObject& object) {
    std::string words;
    // Labels reading "Buy" and "30" give "Buy 30"; those without words add no extra space.
    for (const Text* label : object.GetComponentsInChildren<Text>()) {
        if (const std::string own = WordsOf(label->Owner()); !own.empty())
            words += (words.empty() ? "" : " ") + own;
    }
    return words;
}

std::vector<SceneObject*> UiProbe::ShownObjectsCalled(std::string_view textOrName) {
    std::vector<SceneObject*> matches = ShownObjects();
    std::erase_if(
        matches, [&](SceneObject* object) { return WordsOf(*object) != textOrName && !IsCalled(*object, textOrName); });
    // `ShownObjects` runs back to front, while callers take the first match as the frontmost.
    std::ranges::reverse(matches);
    return matches;
}

bool UiProbe::IsGreyed(const SceneObject& object) {
    // A control may be switched off and still show whether it would answer, as a price badge does.
    const Selectable* control = object.GetComponentInParent<Selectable>();
    // Reads the control's own field, whereas `Aim` asks `IsInteractable()`.
    return control && !control->interactable;
}
