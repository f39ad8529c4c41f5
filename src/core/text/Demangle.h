#pragma once

#include <string>

/// A type or function name as it is written in the source. A name that is not mangled is given back as it is.
std::string Demangle(const char* symbol);
