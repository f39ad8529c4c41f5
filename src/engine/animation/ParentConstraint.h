#pragma once

#include "engine/scene/Component.h"

/// Keeps its object at the position and rotation of another, without being its child.
class ParentConstraint : public Component {
public:
    Ref<SceneObject> source;

private:
    void OnLateUpdate() override;
};
