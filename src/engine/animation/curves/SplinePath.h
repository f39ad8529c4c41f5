#pragma once

#include "core/maths/Vectors.h"

#include <vector>

/// A smooth line through points, travelled at an even speed.
class SplinePath {
public:
    explicit SplinePath(std::vector<Vector3> points);

    /// The place that `fraction` (clamped to 0..1) of the length along. A path without points lies at the origin.
    Vector3 PointAt(float fraction) const;
    float Length() const { return _distances.back(); }

private:
    Vector3 PointAtSample(float sample) const;

    std::vector<Vector3> _points;
    std::vector<float> _distances{0}; // from the start to each sample
};
