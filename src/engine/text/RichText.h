#pragma once

#include "core/maths/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A stretch of text in one format, or one inline sprite.
struct RichTextRun {
    struct InlineSprite {
        /// Empty when the tag names none.
        std::string atlas;
        std::string name;
        Color tint = Color::White;
    };

    std::string text;
    std::optional<InlineSprite> sprite;
    /// Where the run starts in the marked-up text, in bytes.
    std::size_t offset = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
};

/// The markup of labels: <color=#F80>, <size=20>, <b>, <i>, <br> and <sprite="Atlas" name="Coin" color=#AAA>.
/// Anything else in angle brackets is ordinary text.
namespace RichText {

std::vector<RichTextRun> Parse(std::string_view markup);
/// The words alone: no tags and no sprites, with a newline for each <br>.
std::string PlainText(std::string_view markup);

} // namespace RichText
