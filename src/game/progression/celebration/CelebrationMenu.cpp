/*
 * Fills the celebration window and pays its reward by two routes. Items are spawned while
 * `Populate` runs, whereas currencies wait in `_payouts` until `LaunchPayouts` sends them flying.
 * That launch can come from `OnStart` after the fades, from the UI manager's landing event or from
 * closing the window. Each launch zeroes the amounts it takes, so the first one pays and later
 * ones find nothing. `Populate` has to come before `OnStart`, which fades in and launches the
 * cells it made.
 */
#include "game/progression/celebration/CelebrationMenu.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/lists/MergeChainViews.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/celebration/CelebrationCurrencyReward.h"

namespace {

// In seconds
constexpr float FadeTime = 0.5f;
// With all four currencies the fades start at 0.4, 0.73, 1.06 and 1.39 s. The launches then follow
// at 2.05, 2.93, 3.81 and 4.69 s, the first being 1.39 + 0.66.
constexpr float FirstFadeAt = 0.4f;
constexpr float BetweenFades = 0.33f;
constexpr float BeforeFirstLaunch = 0.66f;
constexpr float BetweenLaunches = 0.88f;
/// Half the height of the rising "+5 Energy": it starts clear of the card, which already shows the amount.
constexpr float LabelHalfHeight = 24;

struct BouncePhase {
    float from;
    float to;
    float seconds;
};
// Each phase starts at the scale where the one before it ended, and the last ends at 1, so the
// picture never jumps. The whole bounce takes 0.4 s.
constexpr BouncePhase Bounce[] = {{1, 1.5f, 0.2f}, {1.5f, 0.75f, 0.1f}, {0.75f, 1, 0.1f}};

} // namespace

DESCRIBE(CelebrationMenu)
    .Field("titleText", &CelebrationMenu::titleText)
    .Field("levelText", &CelebrationMenu::levelText)
    .Field("subtitleText", &CelebrationMenu::subtitleText)
    .Field("levelIcon", &CelebrationMenu::levelIcon)
    .Field("currencyRewardPrefab", &CelebrationMenu::currencyRewardPrefab)
    .Field("currencyRewardParent", &CelebrationMenu::currencyRewardParent)
    .Field("doneButtonText", &CelebrationMenu::doneButtonText)
    .Field("mergeChainView", &CelebrationMenu::mergeChainView)
    .Field("singleIconView", &CelebrationMenu::singleIconView)
    .Method("DoneButtonPressed", &CelebrationMenu::DoneButtonPressed);

// Hides the subtitle, so `ShowSubtitle` must be called after this, not before.
void CelebrationMenu::Populate(const std::string& text, Sprite* icon, int level, int energy, int gems, int coins,
                               int exp, const std::vector<Ref<BaseItemScript>>& items,
                               const std::vector<int>& itemCounts) {
    subtitleText->Owner().SetActive(false);
    titleText->SetText(text);
    if (icon)
        levelIcon->sprite = icon;
    if (levelText) {
        levelText->SetText(ToText(level));
        levelText->SetEnabled(level > 0);
    }

    // Stops at the end of the shorter list: with three items and two counts, the third item is
    // neither shown nor paid.
    for (std::size_t i = 0; i < std::min(items.size(), itemCounts.size()); ++i) {
        if (!items[i])
            continue;
        const SceneObject& cell = AddCell(items[i]->Icon(), itemCounts[i]).Owner();
        // The new cell has to be laid out before its position is read, because the item is spawned
        // from there.
        Ui::UpdateLayout();
        Reward::SpawnItem(*items[i], itemCounts[i], cell.Position(), true);
    }

    UIManager& ui = *AppInterface::UIManager;
    // The cells are made in the same order in which `FadeInPayouts` and `LaunchPayouts` go through
    // the currencies.
    AddPayout(Exp, ui.expIcon, exp);
    AddPayout(Energy, ui.energyIcon, energy);
    AddPayout(Coins, ui.coinIcon, coins);
    AddPayout(Gems, ui.gemIcon, gems);
    // The player may leave before the window has started.
    ui.LandingAllDoobers.Subscribe(this, [this] { LaunchPayouts(0); });
}

CelebrationCurrencyReward& CelebrationMenu::AddCell(Sprite* icon, int amount) {
    CelebrationCurrencyReward& cell = *Instantiate(currencyRewardPrefab, currencyRewardParent);
    cell.Populate(icon, amount);
    return cell;
}

void CelebrationMenu::AddPayout(Currency currency, Sprite* icon, int amount) {
    // An amount of 0 or less gets no cell, and the empty `cell` is what makes the fade and the
    // launch skip this currency.
    if (amount <= 0)
        return;
    _payouts[currency] = {amount, AddCell(icon, amount)};
    _payouts[currency].cell->SetInvisible();
}

void CelebrationMenu::OnStart() {
    DefaultMenu::OnStart();
    // `LaunchPayouts` reads the cells' screen rectangles further down, so the layout must be up to
    // date first.
    Ui::UpdateLayout();
    SoundManager::Play(&SoundManager::PortalSuccess);
    StartRoutine(BounceIcon());
    SoundManager::Play(&SoundManager::PresentGive);
    LaunchPayouts(FadeInPayouts() + BeforeFirstLaunch);
}

float CelebrationMenu::FadeInPayouts() {
    float time = FirstFadeAt;
    for (const Currency currency : {Exp, Energy, Coins, Gems}) {
        if (!_payouts[currency].cell)
            continue;
        _payouts[currency].cell->FadeIn(FadeTime, time);
        // Gems come last, so no further fade needs a gap after them. With gems alone this returns
        // 0.4; with experience alone it returns 0.73.
        if (currency != Gems)
            time += BetweenFades;
    }
    return time;
}

// A card with x 100, width 80 and `YMax()` 300 gives the point (140, 324, 0).
Vector3 CelebrationMenu::LaunchPoint(CelebrationCurrencyReward& cell) {
    const Rect card = RectTransform::Of(cell.Owner()).ScreenRect();
    return {card.x + card.width / 2, card.YMax() + LabelHalfHeight, 0};
}

void CelebrationMenu::LaunchPayouts(float delay) {
    // Indexed by `Currency`, so the entries must stay in the order of that enum.
    constexpr std::array Launchers{&UIManager::SpawnExpDoobers, &UIManager::SpawnEnergyDoobers,
                                   &UIManager::SpawnCoinDoobers, &UIManager::SpawnGemDoobers};
    UIManager& ui = *AppInterface::UIManager;
    for (const Currency currency : {Exp, Energy, Coins, Gems}) {
        // Bound by reference, so that clearing `amount` during the launch changes the stored
        // payout and a second call cannot pay it again. The delay grows only after a launch, so
        // skipped currencies leave no gap.
        auto& [amount, cell] = _payouts[currency];
        if (!cell || amount == 0)
            continue;
        (ui.*Launchers[currency])(LaunchPoint(*cell), delay, std::exchange(amount, 0), true);
        delay += BetweenLaunches;
    }
}

Routine CelebrationMenu::BounceIcon() {
    const Vector3 scale = levelIcon->Owner().LocalScale();
    for (const BouncePhase& phase : Bounce) {
        // Runs while `time` is below the phase's length, so the phase's end scale is not set here;
        // the next phase starts from it.
        for (float time = 0; time < phase.seconds; time += Time::FixedDeltaTime) {
            levelIcon->Owner().SetLocalScale(scale * Maths::Lerp(phase.from, phase.to, time / phase.seconds));
            co_await NextFixedStep();
        }
    }
    // Puts back the exact scale from before the bounce, which the last step stops short of.
    levelIcon->Owner().SetLocalScale(scale);
}

// Takes both references by value, so the routine keeps its own copies across its suspensions.
Routine CelebrationMenu::FadeInReadout(Ref<Image> image, Ref<Text> label) {
    for (float time = 0; time < FadeTime; time += Time::FixedDeltaTime) {
        image->color.a = label->color.a = time / FadeTime;
        co_await NextFixedStep();
    }
    // The loop ends before the ratio reaches 1, so full opacity is set here.
    image->color.a = label->color.a = 1;
}

void CelebrationMenu::ShowSubtitle(const std::string& text) {
    subtitleText->Owner().SetActive(true);
    subtitleText->SetText(text);
}

void CelebrationMenu::ShowMergeChain(CompendiumMergeChain& chain) {
    mergeChainView->Owner().SetActive(true);
    mergeChainView->Populate(chain);
    singleIconView->SetActive(false);
}

void CelebrationMenu::SetDoneButton(const std::string& text, Action action) {
    doneButtonText->SetText(text);
    _buttonAction = std::move(action);
}

void CelebrationMenu::DoneButtonPressed() {
    // The action is taken out before it runs, so pressing the button again cannot run it twice,
    // even from within the action.
    if (const Action action = std::exchange(_buttonAction, nullptr))
        action();
    CloseMenu();
}

void CelebrationMenu::CloseMenu() {
    SoundManager::Play(&SoundManager::MenuTap);
    // Anything is left only if it is closed before it has started.
    LaunchPayouts(0);
    DefaultMenu::CloseMenu();
}
