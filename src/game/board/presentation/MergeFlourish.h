#pragma once

#include "engine/scene/Component.h"

/// Bursts an effect at the merge point just as the results of a merge appear.
class MergeFlourish : public Component {
public:
    /// Effect placed at the point of every merge on the board, once its results appear.
    Ref<SceneObject> effectTemplate;

protected:
    void OnCreated() override;

private:
    Routine Burst(Vector3 point);
};
