#pragma once

#include "core/maths/Geometry.h"
#include "engine/scene/Component.h"

/// A rectangle around its object, in the world's x-y plane, that tells when others like it start and stop overlapping.
class TriggerArea2D : public Component {
public:
    /// Both give the other area's object. Switching either area off ends an overlap.
    Event<SceneObject&> Entered;
    Event<SceneObject&> Exited;

    Rect WorldRect() const;

    /// Width and height of the rectangle in world units, centred on the object and scaled with it.
    Vector2 size{1};

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnPostLayout() override;
    void Leave(TriggerArea2D& other);

    std::vector<Ref<TriggerArea2D>> _overlapping;
};
