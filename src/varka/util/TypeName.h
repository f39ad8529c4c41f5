#pragma once

#include <string>
#include <typeinfo>

namespace Varka {

/// The name of a class without its namespace, for messages.
std::string TypeName(const std::type_info& type);

} // namespace Varka
