#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;
class Text;

/// A banner that a tap removes, once the player has had time to read it.
class TalentUpgradeBannerScript : public Component {
public:
    void Setup(Sprite* icon, const std::string& name, const std::string& description);
    void OnBannerTap();

    Ref<Text> talentName;
    Ref<Text> talentDescription;
    Ref<Image> talentIcon;
    float undissmissableTimeMax = 1.5f;

private:
    void OnUpdate() override;

    float _undissmissableTimer = 0;
};
