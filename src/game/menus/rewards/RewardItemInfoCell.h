#pragma once

#include "engine/scene/Component.h"

class Image;

/// One reward in a list, which can glide away.
class RewardItemInfoCell : public Component {
public:
    /// Destroys it on arrival.
    void LerpToPositionAndFadeOut(float x, float y, float totalTime);

    /// The cell's background, which fades as the cell glides away.
    Ref<Image> background;
    /// The reward's icon, which fades as the cell glides away.
    Ref<Image> icon;

private:
    Routine Glide(Vector3 targetPosition, float animationTime);

    RoutineHandle _glide;
};
