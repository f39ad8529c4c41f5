/*
 * Keeps the throw, and the exception header, out of the template.
 */
#include "core/containers/OrderedMap.h"

#include "core/Exception.h"

void ThrowKeyNotFound() {
    throw KeyNotFoundException("The key is not in the map.");
}
