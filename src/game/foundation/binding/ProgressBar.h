#pragma once

#include "engine/scene/Component.h"

class Image;

/// Shows a fraction by filling an image or, if it is not of the filled kind, by stretching it.
class ProgressBar : public Component {
public:
    Image* ProgressFill() const { return progressFill; }
    void SetProgressFill(Image* image);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    void UpdateBar();

    Ref<Image> progressFill;
    float fillAmount = 0.5f;

protected:
    void OnCreated() override { UpdateBar(); }
};
