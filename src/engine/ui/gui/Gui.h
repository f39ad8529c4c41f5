#pragma once

#include "core/maths/Color.h"
#include "core/maths/Geometry.h"
#include "core/object/Event.h"
#include "core/object/GameStatic.h"
#include "engine/text/TextLayout.h"

class GuiLayer;

struct GuiStyle {
    float fontSize = 16;
    Color color = Color::White;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// Between the text and the sides, and between the text and the top and bottom.
    Vector2 padding{};
};

/// Immediate-mode drawing for development screens, in front of every canvas. Subscribers of `Pass` describe their
/// screen anew each frame. Rectangles are pixels from the top left corner, with y down. Text is plain and wraps.
class Gui {
public:
    static GameStatic<Event<Gui&>> Pass;

    explicit Gui(GuiLayer& layer) : _layer(layer) {}

    /// Turns a rectangle with y up, such as the safe area, into one with y down, and back.
    static Rect Flip(const Rect& rect);

    /// Starts a screen: a plain backdrop that stops taps. A higher `order` is in front.
    void Window(const Rect& rect, Color color, int order = 0);
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    /// True in the frame in which it is clicked.
    bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
    /// The height that a label or button of that width needs, padding included.
    float HeightOf(std::string_view text, float width, const GuiStyle& style) const;

    /// Until `EndScroll`, rectangles are measured from the top left of a content that `view` shows from `offset` down.
    /// Dragging and the wheel change `offset`. The bar takes `barWidth` off the right of the view.
    void BeginScroll(const Rect& view, float contentHeight, float& offset, float barWidth);
    void EndScroll() { _scroll.reset(); }

private:
    struct Scroll {
        Rect view;
        float offset = 0;
    };

    /// Says whether the item was clicked.
    bool Add(const Rect& rect, Color fill, std::string_view text, const GuiStyle& style, bool isButton);

    GuiLayer& _layer;
    int _order = 0;
    std::optional<Scroll> _scroll;
};
