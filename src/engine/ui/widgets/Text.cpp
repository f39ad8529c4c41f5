/*
 * Typesets a string, draws it and tells the layout how much room it wants. Measuring and drawing
 * both go through Typeset, which first hands the current text and settings to `_layout`, so a
 * changed public field counts from the next use. The setters for text, style and size also mark
 * the layout dirty, as these change the wished size.
 */
#include "engine/ui/widgets/Text.h"

#include "core/reflection/Describe.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <cmath>

DESCRIBE_PRIVATE(Text)
    .Field("text", &Text::_text)
    .Field("style", &Text::_style)
    .Field("fontSize", &Text::_fontSize)
    .Field("minFontSize", &Text::minFontSize)
    .Field("align", &Text::align)
    .Field("verticalAlign", &Text::verticalAlign)
    .Field("overflow", &Text::overflow)
    .Field("wrap", &Text::wrap)
    .Field("richText", &Text::richText)
    .Field("lineSpacing", &Text::lineSpacing)
    .Property("text", &Text::GetText, &Text::SetText)
    .Property("style", &Text::Style, &Text::SetStyle)
    .Property("fontSize", &Text::FontSize, &Text::SetFontSize);

Text::Text() {
    // A label lets taps through to the control it lies on, unless this is turned on again.
    raycastTarget = false;
}

void Text::SetText(const std::string& text) {
    if (text == _text)
        return;
    _text = text;
    MarkChanged();
}

std::string Text::PlainText() const {
    return richText ? RichText::PlainText(_text) : _text;
}

void Text::SetStyle(TextStyle* style) {
    // The exchange returns the old value, so setting the same style again costs no new layout.
    if (std::exchange(_style, style) != style)
        MarkChanged();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size)
        MarkChanged();
}

float Text::PreferredWidth() const {
    return WishedWidth().preferred;
}

float Text::PreferredHeight() const {
    // The height depends on the width the text has now, since wrapping sets the number of lines.
    return WishedHeight(Transform().Width()).preferred;
}

const TextLayout& Text::Typeset() const {
    // The settings go by position, so their order must match what `Set` takes.
    _layout.Set(_text, {_style, _fontSize, minFontSize, align, verticalAlign, overflow, wrap, richText, lineSpacing});
    return _layout;
}

SizeWish Text::WishedWidth() const {
    // Rounded up, so that being given exactly this width never makes it wrap.
    const float width = std::ceil(Typeset().PreferredWidth());
    // Text that can wrap, shrink or end in an ellipsis accepts any width; other text needs its
    // full width as the minimum.
    const bool gives = wrap || minFontSize > 0 || overflow == TextOverflow::Ellipsis;
    return {gives ? 0 : width, width};
}

SizeWish Text::WishedHeight(float width) const {
    const float height = std::ceil(Typeset().PreferredHeight(width));
    const bool gives = wrap && minFontSize > 0;
    // Shrinking the font lowers the least height in proportion: 100 high at size 40 with a minimum
    // of 20 gives 50. The cap at 1 keeps the minimum from exceeding the preferred height when
    // `minFontSize` is the larger size.
    return {gives ? height * std::min(minFontSize / _fontSize, 1.0f) : height, height};
}

void Text::Draw(QuadList& list, const DrawState&) const {
    Typeset().Draw(list, Transform().LocalRect(), color);
}

void Text::MarkChanged() {
    if (IsActiveAndEnabled())
        Transform().MarkLayoutDirty();
}
