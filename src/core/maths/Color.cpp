/*
 * Reads colours from hex text or a name, and writes them as hex. Parse sends text that starts with
 * '#' to ParseHex and compares other text with the name table, ignoring case; unknown input gives
 * nullopt.
 */
#include "core/maths/Color.h"

#include "core/maths/Maths.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"

#include <charconv>

namespace {

constexpr float FullChannel = 255;

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Color::White},
    {"black", Color::Black},
    {"clear", Color::Clear},
    {"gray", Color::Gray},
    {"grey", Color::Gray},
    {"red", Color::Red},
    {"green", Color::Green},
    {"blue", Color::Blue},
    {"yellow", Color::Yellow},
    {"cyan", {0, 1, 1}},
    {"magenta", {1, 0, 1}},
    {"orange", {1, 0.5f, 0}},
    {"purple", {0.63f, 0.13f, 0.94f}},
};

// Short forms double their digits and a missing alpha becomes ff: "f80" grows to "ff8800" and then
// "ff8800ff", so green is 0x88 / 255, about 0.53. Four digits carry their own alpha.
std::optional<Color> ParseHex(std::string_view text) {
    const bool isShort = text.size() == 3 || text.size() == 4;
    std::string digits;
    for (const char digit : text)
        digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so stopping early means bad
    // input.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / FullChannel; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Clamping keeps a channel outside 0 to 1 within two hex digits; 0.2 gives 51, or "33".
int ToByte(float channel) {
    return Maths::RoundToInt(Maths::Clamp01(channel) * FullChannel);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    for (const auto& [name, color] : NamedColors) {
        if (Strings::EqualsIgnoreCase(text, name))
            return color;
    }
    return std::nullopt;
}

std::string Color::ToString() const {
    return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}
