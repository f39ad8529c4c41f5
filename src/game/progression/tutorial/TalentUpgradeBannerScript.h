#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;
class Text;

/// A banner that a tap removes, once the player has had time to read it.
class TalentUpgradeBannerScript : public Component {
public:
    /// Shows the icon, name and description.
    void Setup(Sprite* icon, const std::string& name, const std::string& description);
    /// Removes the banner, once `undissmissableTimeMax` has passed.
    void OnBannerTap();

    /// Shows the name.
    Ref<Text> talentName;
    /// Shows the description.
    Ref<Text> talentDescription;
    /// Shows the icon.
    Ref<Image> talentIcon;
    /// Seconds after it appears during which a tap does not remove it.
    float undissmissableTimeMax = 1.5f;

private:
    void OnUpdate() override;

    float _undissmissableTimer = 0;
};
