#pragma once

#include <span>

/// A `///` text from the headers, gathered as the program is built. `kind` is 'c' for a class or an enumeration (and
/// then `name` is its header), 'f' for a field, 'p' for a property, 'm' for a method and 'e' for an enumerator.
/// `type` is the class as C++ names it, with "+" between scopes.
struct DocText {
    char kind;
    const char* type;
    const char* name;
    const char* text;
};

/// Every text, in order of type, then of kind and name.
std::span<const DocText> DocTexts();
