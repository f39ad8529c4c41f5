/*
 * Turns a JSON tree into compact text by recursion. Append picks the form of one value and hands
 * objects and arrays to AppendChildren, which calls Append again for the children. Strings and
 * object keys both go through QuoteJson, so they are escaped alike.
 */
#include "core/json/Json.h"

#include "core/text/Format.h"
#include "core/text/Strings.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

void Append(std::string& text, const Json& value);

void AppendChildren(std::string& text, const Json& parent) {
    text += parent.is_object() ? '{' : '[';
    for (auto child = parent.begin(); child != parent.end(); ++child) {
        if (child != parent.begin())
            text += ',';
        if (parent.is_object())
            text += QuoteJson(child.key()) + ':';
        Append(text, *child);
    }
    text += parent.is_object() ? '}' : ']';
}

// Strings avoid dump() because it throws on malformed UTF-8. Floats that are not finite do reach
// it, and come out as null.
void Append(std::string& text, const Json& value) {
    if (value.is_structured())
        AppendChildren(text, value);
    else if (value.is_string())
        text += QuoteJson(value.get_ref<const std::string&>());
    else if (value.is_number_float() && std::isfinite(value.get<double>()))
        text += ToText(value.get<double>());
    else
        text += value.dump();
}

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x80 && codePoint <= 0x9F);
}

} // namespace

std::string WriteJson(const Json& value) {
    std::string text;
    Append(text, value);
    return text;
}

std::string QuoteJson(std::string_view text) {
    // The two tables run in parallel: a newline is at index 4 in both, which gives a backslash and
    // 'n'.
    constexpr std::u32string_view Escaped = U"\"\\\b\f\n\r\t";
    constexpr std::string_view EscapeLetters = "\"\\bfnrt";
    std::string quoted = "\"";
    for (const char32_t codePoint : Strings::DecodeUtf8(text)) {
        if (const size_t index = Escaped.find(codePoint); index != Escaped.npos)
            quoted += {'\\', EscapeLetters[index]};
        else if (IsControl(codePoint))
            quoted += "\\u" + ToText(codePoint, "X4");
        else
            Strings::AppendUtf8(quoted, codePoint);
    }
    return quoted + '"';
}

// The detour through text picks the double nearest to the short decimal form; plain widening would
// keep the float's binary error.
double JsonFloat(float value) {
    return Strings::ParseDouble(ToText(value)).value_or(value);
}
