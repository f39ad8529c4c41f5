/*
 * Scene components that pass the amounts in their fields on to the shared managers. GiveCurrency
 * and ResetGameRewards pay on each call of Activate, while GrantCurrency is driven by the life of
 * its object. The managers they use must be set in AppInterface before they run.
 */
#include "game/economy/wallet/CurrencyActions.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/progression/level/PlayerLevelManager.h"

DESCRIBE(GiveCurrency)
    .Field("coins", &GiveCurrency::coins)
    .Field("exp", &GiveCurrency::exp)
    .Field("energy", &GiveCurrency::energy)
    .Method("Activate", &GiveCurrency::Activate);

DESCRIBE(GrantCurrency)
    .Field("goldToGrant", &GrantCurrency::goldToGrant)
    .Field("dustToGrant", &GrantCurrency::dustToGrant)
    .Field("energyToGrant", &GrantCurrency::energyToGrant);

DESCRIBE(ResetGameRewards)
    .Field("gems", &ResetGameRewards::gems)
    .Field("gemsPerDollarSpent", &ResetGameRewards::gemsPerDollarSpent)
    .Method("Activate", &ResetGameRewards::Activate);

void GiveCurrency::Activate() {
    AppInterface::CurrencyManager->AddGold(coins);
    // Gold goes through unchecked because a negative amount may take some away; experience and
    // energy are only ever added.
    if (exp > 0)
        AppInterface::PlayerLevelManager->GainExp(exp);
    if (energy > 0)
        AppInterface::EnergyManager->AddEnergy(energy);
}

void GrantCurrency::OnStart() {
    // Pays nothing itself: destroying the owner leads to OnDestroyed, which makes the grant.
    Destroy(Owner());
}

void GrantCurrency::OnDestroyed() {
    AppInterface::CurrencyManager->AddGold(goldToGrant);
    AppInterface::CurrencyManager->AddDust(dustToGrant);
    AppInterface::EnergyManager->AddEnergy(energyToGrant);
}

void ResetGameRewards::Activate() {
    constexpr float CentsPerDollar = 100;
    CurrencyManager& wallet = *AppInterface::CurrencyManager;
    const float dollars = static_cast<float>(wallet.TotalCentsSpent()) / CentsPerDollar;
    // Dollars stay fractional until the end: 250 cents at 10 gems a dollar give 2.5 * 10 = 25 gems
    // on top of the fixed ones.
    wallet.AddGems(gems + Maths::RoundToInt(dollars * static_cast<float>(gemsPerDollarSpent)));
}
