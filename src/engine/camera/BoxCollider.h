#pragma once

#include "core/maths/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

/// A box that rays can hit while it is enabled. It turns and scales with its object and is on its object's layer.
class BoxCollider : public Component {
public:
    Bounds WorldBounds() const;
    /// The distance at which the ray enters the box. A ray that starts inside does not hit.
    std::optional<float> Raycast(const Ray& ray) const;

    /// Centre of the box, from the object's origin in its own units.
    Vector3 center{};
    /// Width, height and depth of the box in the object's own units.
    Vector3 size{1};

protected:
    void OnEnabled() override { _live.Join(*this); }
    void OnDisabled() override { _live.Leave(); }

private:
    LiveList<BoxCollider> _live;
};
