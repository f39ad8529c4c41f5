/*
 * Switches a truck's bonus on for a level and swaps it when the level changes. The base class
 * remembers the level granted and calls the subclass to undo it before granting the next, while
 * the subclass passes the amounts to a stat modifier and to the player's scrap storage.
 */
#include "game/kitchen/trucks/TruckBonuses.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/progression/stats/PlayerStatsManager.h"
#include "game/progression/stats/StatModifier.h"

DESCRIBE(TruckBonusBase).Field("description", &TruckBonusBase::description);

DESCRIBE(TruckStatBonus)
    .Field("bonusGoldPercent", &TruckStatBonus::bonusGoldPercent)
    .Field("bonusExpPercent", &TruckStatBonus::bonusExpPercent)
    .Field("cookSpeedBonus", &TruckStatBonus::cookSpeedBonus)
    .Field("scrapStorageBonus", &TruckStatBonus::scrapStorageBonus);

namespace {

constexpr float SecondsBetweenLabels = 0.75f;

void AddScrapStorage(int amount) {
    PlayerStatsManager& stats = *AppInterface::PlayerStatsManager;
    stats.SetScrapsStorageBonus(stats.ScrapsStorageBonus() + amount);
}

} // namespace

void TruckBonusBase::Activate(ApplianceScript* truck, int level) {
    // Storage is added to a running total, so granting the same level twice would count it twice.
    if (_active && _level == level)
        return;
    // Undone with the old level, not the new one. At 10 scraps a level, going from 2 to 3 takes
    // off 20 and then adds 30.
    if (_active)
        DeactivateBonus(truck, _level);
    _level = level;
    _active = true;
    ActivateBonus(truck, level);
}

void TruckStatBonus::ActivateBonus(ApplianceScript* /*truck*/, int level) {
    if (cookSpeedBonus)
        cookSpeedBonus->SetActiveCount(level);
    AddScrapStorage(level * scrapStorageBonus);
}

void TruckStatBonus::DeactivateBonus(ApplianceScript* /*truck*/, int level) {
    if (cookSpeedBonus)
        cookSpeedBonus->SetActiveCount(0);
    AddScrapStorage(-level * scrapStorageBonus);
}

void TruckStatBonus::SpawnEffectLabels(Vector3 position) const {
    float delay = 0;
    const auto announce = [&](const std::string& text) {
        // Raised before each label, so three labels come at 0.75, 1.5 and 2.25 seconds. A bonus
        // that is left out leaves no gap.
        delay += SecondsBetweenLabels;
        AppInterface::UIManager->SpawnScrollingLabelInWorld(text, position, false, delay);
    };
    if (bonusExpPercent > 0)
        announce(Format("+{0}% XP REWARDS!", bonusExpPercent));
    if (bonusGoldPercent > 0)
        announce(Format("+{0}% TIP AMOUNT!", bonusGoldPercent));
    if (cookSpeedBonus && cookSpeedBonus->Value() > 0)
        announce("+" + cookSpeedBonus->ValuePercentString() + " COOK SPEED!");
}
