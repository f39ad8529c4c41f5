#pragma once

#include "engine/ui/gui/Gui.h"

#include <span>

class QuadList;

/// One thing that the immediate-mode pass drew, in screen pixels with y up.
struct GuiItem {
    static TextLayout Typeset(std::string_view text, const GuiStyle& style);

    /// The part that shows.
    Rect Visible() const { return rect.Intersection(window); }

    Rect rect;
    Rect window;
    Color fill = Color::Clear;
    std::string text;
    GuiStyle style;
    bool isButton = false;
    int order = 0;
    /// Its place in the pass, by which a button is known from one frame to the next.
    std::size_t id = 0;
};

/// Keeps what the last immediate-mode pass drew, so that it can be shown and clicked.
class GuiLayer {
public:
    static GuiLayer& Current();

    void TakeInput();
    void RunPass();
    void Draw(QuadList& list) const;

    /// Back to front.
    std::span<const GuiItem> Items() const { return _items; }
    /// The frontmost item there that stops taps, or null.
    const GuiItem* ItemAt(Vector2 point) const;
    bool Covers(Vector2 point) const { return ItemAt(point) != nullptr; }

    // For the pass under way.

    /// Says whether the item was clicked.
    bool Add(GuiItem item);
    /// How far up a drag that began in the area has moved in this frame, in pixels.
    float DragWithin(const Rect& area) const;
    /// How far down the wheel asks to scroll the area, in pixels.
    float WheelWithin(const Rect& area) const;

private:
    std::vector<GuiItem> _items;
    std::vector<GuiItem> _next;
    std::optional<std::size_t> _pressed;
    std::optional<GuiItem> _clicked;
    Vector2 _pressPosition{};
    Vector2 _position{};
    float _dragged = 0;
};
