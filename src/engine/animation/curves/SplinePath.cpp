/*
 * Draws a Catmull-Rom line through the points and measures it in short straight steps, whose
 * running lengths the constructor stores. PointAt looks a distance up among them and turns it into
 * a sample number, which evens out the speed.
 */
#include "engine/animation/curves/SplinePath.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace {
constexpr size_t SamplesPerSegment = 16;
}

SplinePath::SplinePath(std::vector<Vector3> points) : _points(std::move(points)) {
    // There is always a point to return. With just one, the loop below does not run and
    // PointAtSample, which needs two, is never called.
    if (_points.empty())
        _points.emplace_back(0);

    Vector3 previous = _points.front();
    for (size_t sample = 1; sample <= (_points.size() - 1) * SamplesPerSegment; ++sample) {
        const Vector3 point = PointAtSample(static_cast<float>(sample));
        _distances.push_back(Length() + glm::distance(previous, point));
        previous = point;
    }
}

Vector3 SplinePath::PointAt(float fraction) const {
    const float distance = std::max(fraction, 0.0f) * Length();
    // The first distance is 0 and the one sought is not negative, so there is always a sample
    // before `next`. From a fraction of 1 on, nothing is greater and the last point is returned.
    const auto next = std::ranges::upper_bound(_distances, distance);
    if (next == _distances.end())
        return _points.back();

    const auto previous = std::prev(next);
    // With samples at distances 0, 1 and 3, a distance of 2 gives sample 1.5.
    const float between = (distance - *previous) / (*next - *previous);
    return PointAtSample(static_cast<float>(previous - _distances.begin()) + between);
}

Vector3 SplinePath::PointAtSample(float sample) const {
    const float along = sample / SamplesPerSegment;
    // The very last sample belongs to the end of the last segment: with three points, sample 32 is
    // segment 1 at its full length.
    const size_t segment = std::min(static_cast<size_t>(along), _points.size() - 2);
    const Vector3 from = _points[segment];
    const Vector3 to = _points[segment + 1];
    // The ends get a mirrored neighbour, so that the line leaves them straight.
    const Vector3 before = segment > 0 ? _points[segment - 1] : 2.0f * from - to;
    const Vector3 after = segment + 2 < _points.size() ? _points[segment + 2] : 2.0f * to - from;
    return glm::catmullRom(before, from, to, after, along - static_cast<float>(segment));
}
