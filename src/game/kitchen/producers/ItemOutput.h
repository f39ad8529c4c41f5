#pragma once

#include "core/maths/Vectors.h"

#include <optional>

class BaseItemScript;

/// How one board item puts out another.
namespace ItemOutput {

/// The free cell nearest to `source` that suits the product.
std::optional<Vector2Int> FindCell(const BaseItemScript& source, const BaseItemScript& product);
/// Adds the product there, sliding out of `source`. Null if nothing came of it.
BaseItemScript* Place(const BaseItemScript& source, const BaseItemScript& product, Vector2Int cell);
/// Sends the product to the level's overflow bubble.
void Overflow(const BaseItemScript& source, const BaseItemScript& product);

} // namespace ItemOutput
