#pragma once

#include "core/maths/Vectors.h"

#include <iterator>

/// The cells around a centre, ring by ring: up the left side, then clockwise. Each corner comes twice.
class GridSpiral {
public:
    GridSpiral(Vector2Int center, int radius) : _center(center), _radius(radius) {}

    GridSpiral begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    Vector2Int operator*() const;
    GridSpiral& operator++();
    bool operator==(std::default_sentinel_t) const { return _ring > _radius; }

private:
    Vector2Int _center;
    int _radius;
    int _ring = 0;
    int _side = 0;
    /// From -ring to ring along the side.
    int _along = 0;
};
