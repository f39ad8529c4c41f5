#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/layout/Layout.h"

/// A label, in plain or rich text. Taps pass through it unless it is made a `raycastTarget`.
class Text : public Graphic, public ILayoutContent {
public:
    Text();

    const std::string& GetText() const { return _text; }
    /// Cheap when nothing differs, so it may be called every frame.
    void SetText(const std::string& text);
    /// What a reader sees: no tags and no sprites.
    std::string PlainText() const;

    /// Its font and material; null is plain bold.
    TextStyle* Style() const { return _style; }
    void SetStyle(TextStyle* style);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);

    /// At full size, on one line and wrapped to the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The text as it is set, for carets and bounds.
    const TextLayout& Typeset() const;

    SizeWish WishedWidth() const override;
    SizeWish WishedHeight(float width) const override;
    void Draw(QuadList& list, const DrawState& state) const override;

    /// Above 0, it shrinks as far as this size to fit its rectangle.
    float minFontSize = 0;
    /// Where the lines go across its rectangle.
    TextAlign align = TextAlign::Center;
    /// Where the block of lines goes up and down.
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// What becomes of what does not fit.
    TextOverflow overflow = TextOverflow::Overflow;
    /// Long lines break at the edge of its rectangle.
    bool wrap = true;
    /// Tags such as `<b>` and `<sprite>` are read rather than shown.
    bool richText = true;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;

private:
    friend Description<Text>;

    void MarkChanged();

    /// What it says; rich-text tags work unless `richText` is off.
    std::string _text;
    /// Its font, colour and outline.
    TextStyle* _style = nullptr;
    /// The size of its letters.
    float _fontSize = 28;
    mutable TextLayout _layout;
};
