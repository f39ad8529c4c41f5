/*
 * Lets the C++ ABI runtime allocate the readable name, frees that buffer, and falls back to the
 * input on failure.
 */
#include "core/text/Demangle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}
