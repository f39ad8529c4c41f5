/*
 * Puts its object on a curve built anew from the present positions of `points` each time the
 * fraction is set. Nothing moves it between those calls.
 */
#include "engine/animation/SplineFollower.h"

#include "core/reflection/Describe.h"
#include "engine/animation/curves/SplinePath.h"

DESCRIBE(SplineFollower)
    .Field("points", &SplineFollower::points, FieldFlags::Required)
    .Property("Fraction", &SplineFollower::Fraction, &SplineFollower::SetFraction);

void SplineFollower::SetFraction(float fraction) {
    _fraction = fraction;
    std::vector<Vector3> positions;
    for (const Ref<SceneObject>& point : points) {
        if (point)
            positions.push_back(point->Position());
    }
    // Null points were left out above; if none remain, the fraction is stored but the object stays
    // put.
    if (!positions.empty())
        Owner().SetPosition(SplinePath(std::move(positions)).PointAt(fraction));
}
