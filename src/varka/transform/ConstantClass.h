#pragma once

#include "core/text/Strings.h"

#include <functional>

namespace Varka {

/// The base of an enumeration whose values are texts, compared without regard to case. A value that a newer service
/// sends is carried as it came. `Self` lists the values it knows in `Values`.
template <typename Self>
class ConstantClass {
public:
    explicit ConstantClass(std::string_view value) : _value(value) {}

    /// The known constant with that text, in its own spelling, or else a new one.
    static Self FindValue(std::string_view text) {
        for (const std::string_view known : Self::Values) {
            if (Strings::EqualsIgnoreCase(known, text))
                return Self(known);
        }
        return Self(text);
    }

    const std::string& Value() const { return _value; }
    std::string ToString() const { return FindValue(_value).Value(); }
    size_t GetHashCode() const { return std::hash<std::string>()(Strings::ToLower(_value)); }

    bool operator==(const ConstantClass& other) const { return *this == other._value; }
    bool operator==(std::string_view text) const { return Strings::EqualsIgnoreCase(_value, text); }

private:
    std::string _value;
};

} // namespace Varka
