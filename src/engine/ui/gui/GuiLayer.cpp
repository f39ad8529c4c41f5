/*
 * Keeps what one immediate-mode pass drew and turns pointer input into clicks for the next pass.
 * `TakeInput` tests the pointer against the items of the last pass and records a click. `RunPass`
 * then raises `Gui::Pass`, collects the new items through `Add` and swaps them in for `Draw` and
 * `ItemAt`. Input has to be taken first, since `Add` answers from the recorded click.
 */
#include "engine/ui/gui/GuiLayer.h"

#include "engine/input/Input.h"
#include "engine/render/QuadList.h"
#include "engine/ui/Margins.h"

#include <algorithm>

namespace {

constexpr float PixelsPerNotch = 60;
constexpr float ButtonRadius = 6;
constexpr Color PressedTint{0.7f, 0.7f, 0.7f};

GameStatic<GuiLayer> current;

} // namespace

TextLayout GuiItem::Typeset(std::string_view text, const GuiStyle& style) {
    TextSettings settings;
    settings.fontSize = style.fontSize;
    settings.align = style.align;
    settings.verticalAlign = style.verticalAlign;
    settings.richText = false;
    return {text, settings};
}

GuiLayer& GuiLayer::Current() {
    return current;
}

void GuiLayer::TakeInput() {
    const Vector2 previous = std::exchange(_position, Input::PointerPosition());
    // The frame of the press counts as no movement, because the pointer may have jumped there from
    // anywhere.
    _dragged = Input::PointerHeld() && !Input::PointerPressed() ? _position.y - previous.y : 0;
    _clicked.reset();

    const GuiItem* item = ItemAt(_position);
    const bool onButton = item && item->isButton;
    if (Input::PointerPressed()) {
        _pressPosition = _position;
        if (onButton)
            _pressed = item->id;
    }
    if (Input::PointerReleased()) {
        // An empty `_pressed` equals no id, so a press that began off a button cannot end as a
        // click.
        if (onButton && _pressed == item->id && !Input::PointerCancelled())
            _clicked = *item;
        _pressed.reset();
    }
}

void GuiLayer::RunPass() {
    Gui gui(*this);
    _next.clear();
    Gui::Pass.Raise(gui);
    _items.swap(_next);
    // Ids were given in pass order before this, so sorting does not disturb them, and items of
    // equal order stay in the order they were added.
    std::ranges::stable_sort(_items, {}, &GuiItem::order);
}

void GuiLayer::Draw(QuadList& list) const {
    for (const GuiItem& item : _items) {
        PanelStyle panel;
        panel.color = item.fill;
        panel.radius = item.isButton ? ButtonRadius : 0;
        const Vector2 padding = item.style.padding;
        const Rect box = Margins{padding.x, padding.y, padding.x, padding.y}.Inside(item.rect);

        list.PushClip(item.isButton ? item.Visible() : item.window);
        list.AddPanel(item.rect, panel, _pressed == item.id ? PressedTint : Color::White);
        GuiItem::Typeset(item.text, item.style).Draw(list, box, item.style.color);
        list.PopClip();
    }
}

const GuiItem* GuiLayer::ItemAt(Vector2 point) const {
    const auto found = std::find_if(_items.rbegin(), _items.rend(), [&](const GuiItem& item) {
        return item.fill.a > 0 && item.Visible().Contains(point);
    });
    return found != _items.rend() ? &*found : nullptr;
}

bool GuiLayer::Add(GuiItem item) {
    item.id = _next.size();
    // An id is only a place in the pass, so another button can inherit it when the screen changes.
    // The overlap test keeps the click from going to one elsewhere.
    const bool clicked = item.isButton && _clicked && _clicked->id == item.id && _clicked->rect.Overlaps(item.rect);
    _next.push_back(std::move(item));
    return clicked;
}

float GuiLayer::DragWithin(const Rect& area) const {
    return area.Contains(_pressPosition) ? _dragged : 0;
}

float GuiLayer::WheelWithin(const Rect& area) const {
    return area.Contains(_position) ? -Input::Wheel().y * PixelsPerNotch : 0;
}
