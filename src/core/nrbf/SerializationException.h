#pragma once

#include "core/Exception.h"

/// The bytes are not a sound save, or the value cannot be saved.
struct SerializationException : Exception {
    using Exception::Exception;
};
