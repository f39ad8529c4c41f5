#pragma once

#include "engine/scene/Component.h"

/// Keeps its object at the position and rotation of another, without being its child.
class ParentConstraint : public Component {
public:
    /// The object whose position and rotation it copies after every frame's updates; null leaves it where it is.
    Ref<SceneObject> source;

private:
    void OnLateUpdate() override;
};
