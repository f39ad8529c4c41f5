#pragma once

#include "core/Exception.h"
#include "core/text/Strings.h"
#include "varka/transform/ConstantClass.h"

#include <optional>
#include <vector>

namespace Varka {

/// A class that crosses the wire. Each member is an optional or a list, and `Members(self, member)` calls
/// `member("key", self.field)` for each, in the order in which they are written.
template <typename T>
concept Model = requires(T model) {
    T::Members(model, [](std::string_view, auto&) {});
};

template <typename T>
concept Constant = std::derived_from<T, ConstantClass<T>>;

// Only members that are set are written.
template <typename T>
bool IsSet(const std::optional<T>& member) {
    return member.has_value();
}

template <typename T>
bool IsSet(const std::vector<T>& member) {
    return !member.empty();
}

template <Model T>
bool IsPropertySet(const T& model, std::string_view propertyName) {
    std::optional<bool> isSet;
    T::Members(model, [&](std::string_view key, const auto& member) {
        if (Strings::EqualsIgnoreCase(key, propertyName))
            isSet = IsSet(member);
    });
    if (!isSet)
        throw ArgumentException("Could not find an IsSet method for property " + std::string(propertyName));
    return *isSet;
}

} // namespace Varka
