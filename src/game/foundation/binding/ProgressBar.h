#pragma once

#include "engine/scene/Component.h"

class Image;

/// Shows a fraction by filling an image or, if it is not of the filled kind, by stretching it.
class ProgressBar : public Component {
public:
    /// The image that shows the fraction; setting it redraws the bar.
    Image* ProgressFill() const { return progressFill; }
    void SetProgressFill(Image* image);
    /// The fraction shown, from 0 to 1; setting it redraws the bar.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    void UpdateBar();

    /// The image that shows the fraction: filled if it is of the filled kind, and otherwise stretched.
    Ref<Image> progressFill;
    /// The fraction shown at the start, from 0 to 1.
    float fillAmount = 0.5f;

protected:
    void OnCreated() override { UpdateBar(); }
};
