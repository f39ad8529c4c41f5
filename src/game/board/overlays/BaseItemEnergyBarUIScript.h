#pragma once

#include "core/maths/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// A bar over an item, with a second fill that trails behind each change.
class BaseItemEnergyBarUIScript : public Component {
public:
    void SetProgress(float progress);
    void SetHeight(float height);
    void SetFillerColor(Color color);
    void ShouldDoGradientColors(bool should) { shouldChangeColor = should; }

    Ref<SceneObject> ProgressContainer;
    Ref<SpriteRenderer> ProgressFiller;
    Ref<SpriteRenderer> BurnInFiller;
    bool shouldChangeColor = false;
    float burnInHoldTime = 0.15f;
    float burnInTickdownTime = 0.15f;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    static constexpr float NoWidth = -1;

    float _fillerFullLength = 0;
    // The widths that the trailing fill slides between.
    float _initialWidth = NoWidth;
    float _targetWidth = NoWidth;
    float _holdTimer = 0;
    float _tickdownTimer = 0;
};
