/*
 * Edits text as decoded code points and meets UTF-8 only on the way in and out, so one caret step
 * or erase is one code point. `_caret` stays within 0..Length(), which the inserts and erases rely
 * on.
 */
#include "engine/ui/widgets/LineEditor.h"

#include "core/text/Strings.h"

#include <algorithm>

std::string LineEditor::Value() const {
    return Strings::EncodeUtf8(_characters);
}

void LineEditor::SetValue(std::string_view text) {
    _characters = Strings::DecodeUtf8(text);
    _caret = Length();
}

void LineEditor::SetCaret(std::size_t caret) {
    _caret = std::min(caret, Length());
}

void LineEditor::Type(std::string_view text, const Rules& rules) {
    for (const char32_t character : Strings::DecodeUtf8(text)) {
        // Asked afresh for each character, as every insertion moves the caret and uses up the
        // limit: "12345" typed into an empty line with a limit of 3 leaves "123".
        if (Accepts(character, rules))
            _characters.insert(_caret++, 1, character);
    }
}

void LineEditor::Press(Key key) {
    switch (key) {
    case Key::Backspace:
        if (_caret > 0)
            _characters.erase(--_caret, 1);
        break;
    // At the end of the text this erases nothing.
    case Key::Delete: _characters.erase(_caret, 1); break;
    case Key::Left: _caret -= _caret > 0 ? 1 : 0; break;
    case Key::Right: SetCaret(_caret + 1); break;
    case Key::Home: _caret = 0; break;
    case Key::End: _caret = Length(); break;
    default: break;
    }
}

bool LineEditor::Accepts(char32_t character, const Rules& rules) const {
    if (rules.characterLimit > 0 && Length() >= static_cast<std::size_t>(rules.characterLimit))
        return false;
    if (!rules.integer)
        return character >= U' ' && character != U'\x7F';
    // Nothing may go before a minus sign, or "-5" could become "3-5".
    if (_caret == 0 && _characters.starts_with(U'-'))
        return false;
    return (character >= U'0' && character <= U'9') || (character == U'-' && _caret == 0);
}
