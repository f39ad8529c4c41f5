#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;
class Text;

/// One reward cell of the celebration window. Its object has a `CanvasGroup`.
class CelebrationCurrencyReward : public Component {
public:
    void Populate(Sprite* icon, int amount);
    void SetInvisible();
    void FadeIn(float time, float delay);

    /// Shows the amount as "+50".
    Ref<Text> text;
    /// Shows the reward's icon.
    Ref<Image> image;
};
