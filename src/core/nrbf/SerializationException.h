#pragma once

#include <stdexcept>

/// The bytes are not a sound save, or the value cannot be saved.
class SerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
