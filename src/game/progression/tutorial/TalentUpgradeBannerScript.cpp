/*
 * Fills a banner with a talent's icon, name and description through Setup, and ignores taps until
 * the banner has been updated for long enough. OnUpdate advances the timer that OnBannerTap
 * compares with the limit.
 */
#include "game/progression/tutorial/TalentUpgradeBannerScript.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(TalentUpgradeBannerScript)
    .Field("talentName", &TalentUpgradeBannerScript::talentName)
    .Field("talentDescription", &TalentUpgradeBannerScript::talentDescription)
    .Field("talentIcon", &TalentUpgradeBannerScript::talentIcon)
    .Field("undissmissableTimeMax", &TalentUpgradeBannerScript::undissmissableTimeMax)
    .Method("Setup", &TalentUpgradeBannerScript::Setup)
    .Method("OnBannerTap", &TalentUpgradeBannerScript::OnBannerTap);

void TalentUpgradeBannerScript::Setup(Sprite* icon, const std::string& name, const std::string& description) {
    talentIcon->sprite = icon;
    talentName->SetText(name);
    talentDescription->SetText(description);
}

void TalentUpgradeBannerScript::OnUpdate() {
    // Counting stops at the limit: at 0.5 seconds a frame and a limit of 1.5, the timer reaches
    // 1.5 after three frames and stays there.
    if (_undissmissableTimer < undissmissableTimeMax)
        _undissmissableTimer += Time::DeltaTime();
}

void TalentUpgradeBannerScript::OnBannerTap() {
    if (_undissmissableTimer >= undissmissableTimeMax)
        Destroy(Owner());
}
