#pragma once

#include <string>
#include <typeinfo>

/// The name of a described enumerator, or its number when it has none.
std::string EnumName(const std::type_info& type, long long value);
