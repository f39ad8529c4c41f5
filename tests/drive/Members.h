#pragma once

#include "core/reflection/Value.h"

/// Reaches described members of the running game by name. The class stands for its instance in the loaded scenes
/// or in the service registry, and a path may go on from there: "Appliance.CurrentRecipe.Name".
namespace Members {

Value Read(const std::string& path);
/// Calls a method, or writes a property. Arguments are written as in content.
Value Call(const std::string& path, std::span<const std::string> arguments);
/// A list reads as its elements.
std::string TextOf(const Value& value);

} // namespace Members
