/*
 * Splits a label's markup into runs that each have one format or hold one sprite. The parser walks
 * the bytes once: at a '<' it tries to read a tag, and an accepted tag changes the format or adds
 * a run of its own, while a refused one leaves the format alone and its '<' becomes text. Each
 * accepted tag closes the open run, so the characters gathered in a run stand side by side in the
 * markup, and the run's offset plus an index into its text finds them there.
 */
#include "engine/text/RichText.h"

#include "core/text/Strings.h"

#include <map>

namespace {

// In bytes, with both brackets. It bounds the search that each '<' starts.
constexpr std::size_t LongestTag = 256;
constexpr float LargestSize = 1000;

/// A tag's name and attributes, each with its value: `<sprite="A" name="B">` has "sprite" and "name".
struct Tag {
    std::string name;
    std::map<std::string, std::string> values;
};

/// Removes and returns what comes before the first of the stop characters.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& text, char character) {
    if (!text.starts_with(character))
        return false;
    text.remove_prefix(1);
    return true;
}

std::optional<std::string_view> TakeValue(std::string_view& text) {
    // A key without '=' has an empty value, as in /color. Only a missing closing quote makes the
    // value invalid.
    if (!Skip(text, '='))
        return "";
    if (!Skip(text, '"'))
        return TakeUntil(text, " ");
    const std::string_view value = TakeUntil(text, "\"");
    return Skip(text, '"') ? std::optional(value) : std::nullopt;
}

// From sprite="A" name="B" the first pass stores "sprite" with "A" and the second "name" with "B".
// The first key becomes the tag's name. A space straight after the '<' gives an empty key, so "a <
// b > c" stays text.
std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag;
    do {
        const std::string key = Strings::ToLower(TakeUntil(body, "= "));
        const auto value = TakeValue(body);
        if (key.empty() || !value)
            return std::nullopt;
        if (tag.name.empty())
            tag.name = key;
        tag.values[key] = *value;
        while (Skip(body, ' ')) {
        }
    } while (!body.empty() && body != "/");
    return tag;
}

// False when there is no value, which keeps the tag as text and the stack as it was.
template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value)
        stack.push_back(*value);
    return value.has_value();
}

/// A closing tag that has no opening one is dropped.
template <class T>
bool Pop(std::vector<T>& stack) {
    if (!stack.empty())
        stack.pop_back();
    return true;
}

template <class T>
std::optional<T> Top(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

std::optional<float> ParseSize(std::string_view text) {
    const auto size = Strings::ParseFloat(text);
    return size && *size > 0 && *size <= LargestSize ? size : std::nullopt;
}

class Parser {
public:
    std::vector<RichTextRun> Parse(std::string_view markup) {
        while (_position < markup.size()) {
            if (markup[_position] == '<' && TakeTag(markup.substr(_position, LongestTag)))
                continue;
            if (!_runIsOpen)
                StartRun();
            _runIsOpen = true;
            // No byte inside a longer UTF-8 character equals '<', so copying byte by byte never
            // splits a character between runs.
            _runs.back().text += markup[_position++];
        }
        return std::move(_runs);
    }

private:
    bool TakeTag(std::string_view text) {
        // Another '<' before the '>' makes this one text, and the later one gets its own try.
        const std::size_t end = text.find_first_of("<>", 1);
        if (end == text.npos || text[end] != '>')
            return false;
        auto tag = ReadTag(text.substr(1, end - 1));
        if (!tag || !Apply(*tag))
            return false;
        // This comes after Apply, because a run that Apply starts takes _position as its offset,
        // and that must be the tag's '<'.
        _position += end + 1;
        _runIsOpen = false;
        return true;
    }

    bool Apply(Tag& tag) {
        if (tag.name == "sprite")
            return AddSprite(tag);
        if (tag.values.size() > 1)
            return false;
        const std::string& value = tag.values[tag.name];
        if (tag.name == "color")
            return Push(_colors, Color::Parse(value));
        if (tag.name == "size")
            return Push(_sizes, ParseSize(value));
        return value.empty() && ApplyBare(tag.name);
    }

    // Bold and italic are flags, not stacks: after two b tags, a single /b ends both.
    bool ApplyBare(std::string_view name) {
        if (name == "/color")
            return Pop(_colors);
        if (name == "/size")
            return Pop(_sizes);
        if (name == "b" || name == "/b")
            _bold = name == "b";
        else if (name == "i" || name == "/i")
            _italic = name == "i";
        else if (name == "br" || name == "br/")
            StartRun().text = "\n";
        else
            return false;
        return true;
    }

    bool AddSprite(Tag& tag) {
        // No colour means white, but a colour that does not parse refuses the whole tag.
        const auto tint = tag.values.contains("color") ? Color::Parse(tag.values["color"]) : Color::White;
        if (!tint || tag.values["name"].empty())
            return false;
        StartRun().sprite = {tag.values["sprite"], tag.values["name"], *tint};
        return true;
    }

    RichTextRun& StartRun() {
        _runs.push_back(
            {.offset = _position, .color = Top(_colors), .size = Top(_sizes), .bold = _bold, .italic = _italic});
        return _runs.back();
    }

    std::vector<RichTextRun> _runs;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::size_t _position = 0;
    // True while characters may join the last run. After a tag the next character must start a new
    // one, to take the new format and stay out of a sprite's run.
    bool _runIsOpen = false;
    bool _bold = false;
    bool _italic = false;
};

} // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

std::string RichText::PlainText(std::string_view markup) {
    std::string text;
    for (const RichTextRun& run : Parse(markup))
        text += run.text;
    return text;
}
