/*
 * Walks the spiral one cell per step; ring 1 runs from (-1, -1) up to (-1, 1), then around and
 * back to (-1, -1).
 */
#include "game/board/level/GridSpiral.h"

Vector2Int GridSpiral::operator*() const {
    const Vector2Int offsetOnSide[] = {{-_ring, _along}, {_along, _ring}, {_ring, -_along}, {-_along, -_ring}};
    return _center + offsetOnSide[_side];
}

GridSpiral& GridSpiral::operator++() {
    constexpr int Sides = 4;
    if (++_along <= _ring)
        return *this;

    // Ring 0 is one cell, so it ends without going through four sides.
    if (_ring == 0 || ++_side == Sides) {
        _side = 0;
        ++_ring;
    }
    _along = -_ring;
    return *this;
}
