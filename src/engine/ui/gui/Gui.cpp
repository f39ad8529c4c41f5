/*
 * Turns immediate-mode calls into items on the GUI layer. Callers give rectangles with y running
 * down from the top, and these are flipped for the layer. The current window order and scroll area
 * are shared state that affects the items added after them.
 */
#include "engine/ui/gui/Gui.h"

#include "core/maths/Maths.h"
#include "engine/Screen.h"
#include "engine/ui/gui/GuiLayer.h"

#include <algorithm>

GameStatic<Event<Gui&>> Gui::Pass;

namespace {

constexpr Color ButtonColor{0.24f, 0.26f, 0.3f};
constexpr Color TrackColor{0.1f, 0.1f, 0.12f};

} // namespace

Rect Gui::Flip(const Rect& rect) {
    // On a screen 100 high, a rectangle at y 10 with height 20 moves to y 70.
    return {rect.x, Screen::Size().y - rect.YMax(), rect.width, rect.height};
}

void Gui::Window(const Rect& rect, Color color, int order) {
    // A new window also ends the scroll area of the one before.
    _order = order;
    _scroll.reset();
    Add(rect, color, "", {}, false);
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Add(rect, Color::Clear, text, style, false);
}

bool Gui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    return Add(rect, ButtonColor, text, style, true);
}

float Gui::HeightOf(std::string_view text, float width, const GuiStyle& style) const {
    // Padding narrows the text on both sides and is added back above and below.
    return GuiItem::Typeset(text, style).PreferredHeight(width - 2 * style.padding.x) + 2 * style.padding.y;
}

void Gui::BeginScroll(const Rect& view, float contentHeight, float& offset, float barWidth) {
    const Rect window{view.x, view.y, view.width - barWidth, view.height};
    const Rect track{window.XMax(), view.y, barWidth, view.height};
    const float range = std::max(contentHeight - view.height, 0.0f);
    if (range > 0) {
        // The share of the content in view: 100 of 400 gives 0.25, so dragging the bar by 10
        // scrolls by 40. The bar and the content scroll for opposite drag directions.
        const float shown = std::max(view.height, 0.0f) / contentHeight;
        // A view squeezed to nothing has no bar to drag.
        const float barDrag = shown > 0 ? _layer.DragWithin(Flip(track)) / shown : 0;
        offset += _layer.DragWithin(Flip(window)) - barDrag;
        offset = Maths::Clamp(offset + _layer.WheelWithin(Flip(view)), 0, range);
        Add(track, TrackColor, "", {}, false);
        Add({track.x, track.y + offset * shown, barWidth, view.height * shown}, ButtonColor, "", {}, false);
    } else {
        offset = 0;
    }
    // Set last, so that this view's own track and bar do not scroll with its content.
    _scroll = Scroll{window, offset};
}

bool Gui::Add(const Rect& rect, Color fill, std::string_view text, const GuiStyle& style, bool isButton) {
    Rect placed = rect;
    if (_scroll) {
        // In a view at y 20 scrolled by 100, an item at y 150 lands at y 70.
        placed.x += _scroll->view.x;
        placed.y += _scroll->view.y - _scroll->offset;
    }
    const Rect window = _scroll ? _scroll->view : Rect::FromMinMax({0, 0}, Screen::Size());
    return _layer.Add({Flip(placed), Flip(window), fill, std::string(text), style, isButton, _order});
}
