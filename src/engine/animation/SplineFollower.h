#pragma once

#include "engine/scene/Component.h"

/// Places its object, and so its children, on a smooth line through other objects.
class SplineFollower : public Component {
public:
    /// How far along the line the object stands: 0 at the first point, 1 at the last.
    float Fraction() const { return _fraction; }
    /// From 0, the first point, to 1, the last, at an even speed. The points may have moved since the last call.
    void SetFraction(float fraction);

    std::vector<Ref<SceneObject>> points;

private:
    float _fraction = 0;
};
