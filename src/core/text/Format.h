#pragma once

#include "core/reflection/EnumName.h"

#include <array>
#include <glm/fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Formatting {

std::string Integer(unsigned long long bits, bool isSigned, int byteCount, std::string_view format);
std::string Real(float value, std::string_view format);
std::string Real(double value, std::string_view format);
/// The number 0.`digits` x 10^`exponent` in a fixed-point or custom form, halves rounded away from zero.
std::string Digits(bool negative, std::string digits, int exponent, std::string_view format);

template <class T>
inline constexpr bool IsVector = false;
template <glm::length_t N, class T, glm::qualifier Q>
inline constexpr bool IsVector<glm::vec<N, T, Q>> = true;
template <class T, glm::qualifier Q>
inline constexpr bool IsVector<glm::qua<T, Q>> = true;

} // namespace Formatting

/// The text of a value. Numbers take "D2", "F1", "N0", "P0", "X", "x2" or a picture such as "00", "#", "0.##" or
/// "#,##0"; with no format a float gives its shortest text. An empty pointer or optional gives nothing.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view format = {}) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return Formatting::Integer(static_cast<unsigned long long>(value), std::is_signed_v<T>, sizeof(T), format);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Formatting::Real(value, format);
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = static_cast<long long>(value);
        return format.empty() ? EnumName(typeid(T), number) : ToText(number, format);
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value ? value : "";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (Formatting::IsVector<T>) {
        std::string text = "(";
        for (int i = 0; i < T::length(); ++i)
            text.append(i > 0 ? ", " : "").append(ToText(value[i], format));
        return text + ")";
    } else if constexpr (requires { value.ToString(format), value.ToString(); }) {
        return std::string(format.empty() ? value.ToString() : value.ToString(format));
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (requires { value.native(); }) {
        return value.native();
    } else if constexpr (requires { value.what(); }) {
        return value.what();
    } else {
        static_assert(
            requires { static_cast<bool>(value), *value; }, "This type has no text: give it a ToString()");
        return value ? ToText(*value, format) : std::string();
    }
}

/// One argument of `Format` with its type erased. Like a view, it must not outlive the value it was made from.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value)
        : _value(&value), _toText([](const void* erased, std::string_view format) {
              return ToText(*static_cast<const T*>(erased), format);
          }) {}

    std::string ToString(std::string_view format = {}) const { return _toText(_value, format); }

private:
    const void* _value;
    std::string (*_toText)(const void*, std::string_view);
};

/// `Format` for arguments that are gathered at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Replaces each "{index,alignment:format}" with that argument's text; "{{" and "}}" are literal braces.
/// Throws `FormatError` for a malformed pattern or a missing argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}
