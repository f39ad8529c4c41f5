/*
 * Keeps the list of enabled canvases, orders them for drawing and fits the outermost ones to the
 * screen. Enabling a canvas adds it to the shared list and fits it at once; disabling it takes it
 * out. The sorting queries all read that list and use SortingParent to tell which canvases sort
 * together. A canvas inside another takes its scale from the outer one and leaves its own size and
 * position alone.
 */
#include "engine/ui/Canvas.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/Screen.h"

#include <algorithm>
#include <cmath>

DESCRIBE(Canvas)
    .Field("referenceSize", &Canvas::referenceSize)
    .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
    .Field("minimumSize", &Canvas::minimumSize)
    .Field("sortingOrder", &Canvas::sortingOrder)
    .Field("overrideSorting", &Canvas::overrideSorting);

namespace {

GameStatic<std::vector<Canvas*>> enabledCanvases;

} // namespace

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> all = enabledCanvases;
    // A stable sort leaves canvases of equal order in the order in which they were enabled.
    std::ranges::stable_sort(all, {}, &Canvas::sortingOrder);
    return all;
}

std::vector<Canvas*> Canvas::Outermost() {
    std::vector<Canvas*> outermost = All();
    std::erase_if(outermost, [](const Canvas* canvas) { return canvas->SortingParent() != nullptr; });
    return outermost;
}

std::vector<Canvas*> Canvas::Inner() const {
    std::vector<std::pair<std::vector<int>, Canvas*>> inner;
    for (Canvas* canvas : enabledCanvases) {
        if (canvas->SortingParent() != this)
            continue;
        std::vector<int> order;
        // Builds a sort key: the sorting order, then the sibling indexes from this canvas down. A
        // canvas of order 0 in child 2 of child 1 gets {0, 1, 2}, which falls after {0, 1} and
        // before {0, 2}. The climb ends because SortingParent has shown this canvas to be above
        // it.
        for (const SceneObject* step = &canvas->Owner(); step != &Owner(); step = step->Parent())
            order.push_back(step->SiblingIndex());
        order.push_back(canvas->sortingOrder);
        std::ranges::reverse(order);
        inner.emplace_back(std::move(order), canvas);
    }
    std::ranges::sort(inner, {}, &std::pair<std::vector<int>, Canvas*>::first);
    std::vector<Canvas*> canvases;
    for (const auto& [order, canvas] : inner)
        canvases.push_back(canvas);
    return canvases;
}

const Canvas* Canvas::SortingParent() const {
    return overrideSorting ? nullptr : OuterCanvas();
}

float Canvas::ScaleFactor() const {
    if (const Canvas* outer = OuterCanvas())
        return outer->ScaleFactor();

    const Vector2 screen = glm::max(Screen::Size(), 1.0f);
    const Vector2 ratio = screen / glm::max(referenceSize, 1.0f);
    // The blend is made between logarithms, so that half and double cancel out. A 720x1280 screen
    // has ratios 0.5625 and 1.78 to the default reference, and at 0.5 they give a scale of 1.
    const float matched = std::exp2(Maths::Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
    const Vector2 limit = screen / glm::max(minimumSize, 1.0f);
    return std::min({matched, limit.x, limit.y});
}

Rect Canvas::PixelRect() const {
    return Rect::FromMinMax({0, 0}, Screen::Size());
}

void Canvas::FitScreen() {
    const Vector2 screen = Screen::Size();
    const float scale = ScaleFactor();
    if (OuterCanvas() || (screen == _fittedScreen && scale == _fittedScale))
        return;
    _fittedScreen = screen;
    _fittedScale = scale;
    // The size is in canvas units and the object's scale turns it back into pixels. Placing the
    // object at the pivot's share of the screen puts the rectangle's lower left corner at the
    // screen's origin.
    Transform().SetRootSize(screen / scale);
    Owner().SetLocalScale(Vector3(scale));
    Owner().SetPosition({screen * Transform().Pivot(), 0});
}

void Canvas::OnEnabled() {
    Widget::OnEnabled();
    enabledCanvases.push_back(this);
    FitScreen();
}

void Canvas::OnDisabled() {
    Widget::OnDisabled();
    std::erase(enabledCanvases, this);
}

const Canvas* Canvas::OuterCanvas() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}
