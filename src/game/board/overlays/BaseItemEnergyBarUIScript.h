#pragma once

#include "core/maths/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// A bar over an item, with a second fill that trails behind each change.
class BaseItemEnergyBarUIScript : public Component {
public:
    /// Fills the bar to that share, from 0 to 1; the trailing fill follows after `burnInHoldTime`.
    void SetProgress(float progress);
    /// Sets the bar's height over the item.
    void SetHeight(float height);
    /// Sets the fill's colour.
    void SetFillerColor(Color color);
    /// Sets `shouldChangeColor`.
    void ShouldDoGradientColors(bool should) { shouldChangeColor = should; }

    /// The bar, which keeps its size whatever the item's size.
    Ref<SceneObject> ProgressContainer;
    /// The fill, whose width follows the value.
    Ref<SpriteRenderer> ProgressFiller;
    /// The trailing fill, which slides to the new width after each change.
    Ref<SpriteRenderer> BurnInFiller;
    /// The fill turns green from 80%, yellow from 50% and red below.
    bool shouldChangeColor = false;
    /// Seconds the trailing fill waits before it slides.
    float burnInHoldTime = 0.15f;
    /// Seconds that the trailing fill takes to slide.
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
