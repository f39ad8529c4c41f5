/*
 * Works out which object a tap lands on, from the set of widgets that add and remove themselves as
 * they are enabled and disabled. For each candidate under the point, `Exposure::Of` climbs the
 * ancestors to find its canvas, its clip window and what the groups allow. `DrawOrder` then turns
 * its place in the scene into a list of numbers, and the greatest list is frontmost.
 */
#include "engine/ui/events/HitTest.h"

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <unordered_set>

namespace {

GameStatic<std::unordered_set<Ref<Widget>>> enabledWidgets;

/// The sibling indices from below `top` down to the object.
void AppendPath(std::vector<int>& order, const SceneObject& top, const SceneObject& object) {
    // The vector may already hold entries, so only the stretch added here is reversed. `object`
    // must be `top` or lie below it, or the climb would run past the root.
    const std::size_t first = order.size();
    for (const SceneObject* step = &object; step != &top; step = step->Parent())
        order.push_back(step->SiblingIndex());
    std::reverse(order.begin() + static_cast<std::ptrdiff_t>(first), order.end());
}

/// Says whether the groups further up still have a say.
bool Narrow(Exposure& exposure, const Widget& widget, bool groups, bool clips) {
    const auto* group = dynamic_cast<const CanvasGroup*>(&widget);
    if (group && groups) {
        exposure.opacity *= group->alpha;
        exposure.interactable &= group->interactable;
        exposure.blocksTaps &= group->blocksRaycasts;
    }
    if (const std::optional<Rect> clip = clips ? widget.ChildClip() : std::nullopt)
        exposure.window = exposure.window.Intersection(ProjectRect(*clip, widget.Owner().LocalToWorld()));
    return !(group && group->ignoreParentGroups);
}

} // namespace

// Climbs from the object to the root, narrowing the result at each step.
Exposure Exposure::Of(const SceneObject& object) {
    Exposure exposure;
    exposure.window = Rect::FromMinMax({0, 0}, Screen::Size());
    // A canvas inside another is drawn apart from it and escapes its clips, but still fades and stops with its groups.
    bool inOwnCanvas = true;
    bool groups = true;
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        const Canvas* canvas = nullptr;
        // Kept apart from `groups` so that a group ignoring its parents silences only those above,
        // whatever the order of components on its own object.
        bool groupsAbove = groups;
        for (const Component* component : step->Components()) {
            const auto* widget = dynamic_cast<const Widget*>(component);
            // Clips apply to children, so the object's own clip is left out.
            if (widget && widget->IsEnabled())
                groupsAbove &= Narrow(exposure, *widget, groups, inOwnCanvas && step != &object);
            if (widget && typeid(*widget) == typeid(Canvas))
                canvas = static_cast<const Canvas*>(widget);
        }
        // Only the nearest canvas counts. If it is disabled the result is null, even with an
        // enabled canvas further up. The change comes after the component loop, so a clip on the
        // canvas object itself still applies.
        if (canvas && std::exchange(inOwnCanvas, false))
            exposure.canvas = canvas->IsEnabled() ? canvas : nullptr;
        groups = groupsAbove;
    }
    return exposure;
}

std::vector<int> HitTest::DrawOrder(const SceneObject& object, const Canvas& canvas) {
    // Within each canvas its content stands at order 0 and each canvas that sorts within it at its own order.
    std::vector<const Canvas*> scopes{&canvas};
    while (const Canvas* outer = scopes.back()->SortingParent()) {
        if (!outer->IsEnabled())
            return {};
        scopes.push_back(outer);
    }
    const std::vector<Canvas*> outermost = Canvas::Outermost();
    const auto top = std::ranges::find(outermost, scopes.back());
    if (top == outermost.end())
        return {};

    // An object that is child 2 of the second outermost canvas gets {1, 0, 2}. If a canvas with
    // sorting order 5 is child 3 there, its own child 1 gets {1, 5, 3, 0, 1} and so lies in front.
    std::vector<int> order{static_cast<int>(top - outermost.begin())};
    for (auto scope = scopes.rbegin(); scope + 1 != scopes.rend(); ++scope) {
        const Canvas& inner = **(scope + 1);
        order.push_back(inner.sortingOrder);
        AppendPath(order, (*scope)->Owner(), inner.Owner());
    }
    order.push_back(0);
    AppendPath(order, canvas.Owner(), object);
    return order;
}

void HitTest::Register(Widget& widget) {
    enabledWidgets.insert(&widget);
}

void HitTest::Unregister(Widget& widget) {
    enabledWidgets.erase(&widget);
}

SceneObject* HitTest::TopmostAt(Vector2 screenPoint) {
    SceneObject* topmost = nullptr;
    std::vector<int> topmostOrder;
    // The set has no order of its own, so every candidate is compared. Opacity is not asked about:
    // a fully faded widget still stops taps unless its group lets them through.
    for (const Widget* widget : enabledWidgets) {
        if (!widget || !widget->TakesTaps() || !widget->Transform().ContainsScreenPoint(screenPoint))
            continue;
        SceneObject& object = widget->Owner();
        const Exposure exposure = Exposure::Of(object);
        if (!exposure.canvas || !exposure.blocksTaps || !exposure.window.Contains(screenPoint) || object.IsDoomed())
            continue;
        if (std::vector<int> order = DrawOrder(object, *exposure.canvas); !order.empty() && order > topmostOrder) {
            topmost = &object;
            topmostOrder = std::move(order);
        }
    }
    return topmost;
}
