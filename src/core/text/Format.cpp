/*
 * Expands a pattern in one pass from left to right: plain text is copied, a doubled brace gives
 * one, and what stands between single braces goes through `ReadPlaceholder`. The chosen argument
 * then makes its own text from the format part, and `AppendAligned` pads it. `Reject` always
 * throws, so the code after a check can rely on what was checked.
 */
#include "core/text/Format.h"

#include "core/Exception.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int WidestAlignment = 10'000;

/// What stands between one pair of braces.
struct Placeholder {
    size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

[[noreturn]] void Reject(std::string_view pattern, std::string_view reason) {
    throw FormatError("Bad format \"" + std::string(pattern) + "\": " + std::string(reason));
}

bool Skip(std::string_view& text, char expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(1);
    return true;
}

// When nothing but spaces is left the search gives `npos`, which `min` turns into the whole
// length.
void SkipSpaces(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

// False for a missing or out-of-range number. Text that starts with no number loses only its
// leading spaces.
template <class Number>
bool ReadNumber(std::string_view& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    SkipSpaces(text);
    return error == std::errc();
}

Placeholder ReadPlaceholder(std::string_view text, std::string_view pattern) {
    Placeholder placeholder;
    if (!ReadNumber(text, placeholder.index))
        Reject(pattern, "an argument index is missing.");
    if (Skip(text, ',')) {
        SkipSpaces(text);
        int& alignment = placeholder.alignment;
        if (!ReadNumber(text, alignment) || alignment > WidestAlignment || alignment < -WidestAlignment)
            Reject(pattern, "an alignment is not valid.");
    }
    // For `0,-8:F1` the index is 0, the alignment -8 and the format `F1`. An opening brace in the
    // rest means that another placeholder began before this one was closed.
    if ((!text.empty() && !Skip(text, ':')) || text.find('{') != text.npos)
        Reject(pattern, "a placeholder is malformed.");
    placeholder.format = text;
    return placeholder;
}

// Positive alignment pads in front, negative behind. UTF-8 continuation bytes are not counted, so
// "né", three bytes long, gets three spaces at alignment 5.
void AppendAligned(std::string& result, const std::string& text, int alignment) {
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    const auto padding = std::max<ptrdiff_t>(0, std::abs(alignment) - std::ranges::count_if(text, startsCharacter));
    result.append(alignment > 0 ? padding : 0, ' ').append(text).append(alignment < 0 ? padding : 0, ' ');
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    std::string_view rest = pattern;
    for (size_t next; (next = rest.find_first_of("{}")) != rest.npos;) {
        const char brace = rest[next];
        result += rest.substr(0, next);
        rest.remove_prefix(next + 1);
        if (Skip(rest, brace)) {
            result += brace;
            continue;
        }

        // The first closing brace ends the placeholder, so its format cannot contain one.
        const size_t close = rest.find('}');
        if (brace == '}' || close == rest.npos)
            Reject(pattern, "a brace has no partner.");
        const Placeholder placeholder = ReadPlaceholder(rest.substr(0, close), pattern);
        if (placeholder.index >= args.size())
            Reject(pattern, "there is no argument " + std::to_string(placeholder.index) + ".");
        AppendAligned(result, args[placeholder.index].ToString(placeholder.format), placeholder.alignment);
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}
