#pragma once

#include "platform/InputEvent.h"

#include <string>
#include <string_view>

/// One line of text being typed, and its caret. Positions count characters, not bytes.
class LineEditor {
public:
    struct Rules {
        /// Digits only, after an optional minus sign.
        bool integer = false;
        /// 0 is no limit.
        int characterLimit = 0;
    };

    std::string Value() const;
    /// Replaces the text and puts the caret at its end.
    void SetValue(std::string_view text);
    std::size_t Length() const { return _characters.size(); }

    std::size_t Caret() const { return _caret; }
    void SetCaret(std::size_t caret);

    /// Inserts at the caret whatever the rules allow.
    void Type(std::string_view text, const Rules& rules);
    void Press(Key key);

private:
    bool Accepts(char32_t character, const Rules& rules) const;

    std::u32string _characters;
    std::size_t _caret = 0;
};
