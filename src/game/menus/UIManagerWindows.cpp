// The opener of each of the game's windows.

#include "game/menus/UIManager.h"

#include "core/log/Log.h"
#include "core/text/Format.h"
#include "game/board/behaviours/DesignWindow.h"
#include "game/economy/ads/AdRewardReceivedPopup.h"
#include "game/economy/ads/AdRewardSelectionPopup.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/market/MarketWindow.h"
#include "game/economy/offers/SpecialOfferWindow.h"
#include "game/economy/offers/SpeedBoostWindow.h"
#include "game/economy/packs/ValuePackWindow.h"
#include "game/economy/payment/NotEnoughGemsWindow.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/orders/OrderListWindow.h"
#include "game/kitchen/pantry/PantryWindow.h"
#include "game/kitchen/recipes/RecipeUnlockWindow.h"
#include "game/kitchen/travel/BoatStorageMenu.h"
#include "game/kitchen/travel/ExpeditionMenu.h"
#include "game/menus/debug/TestMenu.h"
#include "game/menus/dialogs/LicensesMenu.h"
#include "game/menus/dialogs/MissingItemWindow.h"
#include "game/menus/dialogs/QuestionWindow.h"
#include "game/menus/dialogs/SettingsMenu.h"
#include "game/menus/sound/SoundManager.h"
#include "game/online/account/UserAccountMenu.h"
#include "game/online/account/UserLoginMenu.h"
#include "game/progression/celebration/CelebrationMenu.h"
#include "game/progression/chests/DailyLogInMenu.h"
#include "game/progression/compendium/CompendiumMenu.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/questviews/QuestDetailsWindow.h"
#include "game/progression/questviews/QuestListWindow.h"

namespace {

// Builds the window from the resource called name; T only says which type comes back, so the two
// must agree. The openers return the Ref as a plain pointer. No sound is played here, so a window
// opened this way directly appears without a tap.
template <class T>
Ref<T> Open(UIManager& ui, const std::string& name, bool useSystemMenu = false) {
    return ui.CreateAndAddMenuFromResource<T>(name, useSystemMenu);
}

// For windows that answer a button press: the tap is played before the window is created. There is
// no useSystemMenu parameter, so these windows use Open's default of false.
template <class T>
Ref<T> OpenWithTap(UIManager& ui, const std::string& name) {
    SoundManager::Play(&SoundManager::MenuTap);
    return Open<T>(ui, name);
}

} // namespace

// Dialogs

QuestionWindow* UIManager::CreateQuestionMenu(bool useSystemMenu, QuestionInitializer initializer) {
    // The initializer is handed to the creation call, not run here. The callers fill in texts and
    // actions only after this function has returned.
    const Ref<QuestionWindow> window =
        CreateAndAddMenuFromResource("QuestionWindow", useSystemMenu, std::move(initializer));
    // Replaces the window's own back action for system questions only; a question opened with
    // useSystemMenu false keeps the action it was created with.
    if (useSystemMenu)
        window->backButtonAction = BackButtonAction::Consume;
    return window;
}

QuestionWindow* UIManager::ShowQuestionWindow(const std::string& title, const std::string& question, Action yesAction,
                                              Action noAction, bool useSystemMenu, QuestionInitializer initializer) {
    const Ref<QuestionWindow> window = CreateQuestionMenu(useSystemMenu, std::move(initializer));
    // Passing both actions is what makes this a question; ShowAlertWindow leaves the second one
    // out.
    window->Populate(title, question, std::move(yesAction), std::move(noAction));
    return window;
}

QuestionWindow* UIManager::ShowAlertWindow(const std::string& title, const std::string& info, Action okAction,
                                           bool useSystemMenu, QuestionInitializer initializer) {
    const Ref<QuestionWindow> window = CreateQuestionMenu(useSystemMenu, std::move(initializer));
    // Only one action is passed, so Populate's handling of a missing second action decides how an
    // alert looks.
    window->Populate(title, info, std::move(okAction));
    return window;
}

SettingsMenu* UIManager::ShowSettingsWidow() {
    return OpenWithTap<SettingsMenu>(*this, "SettingsWindow");
}

LicensesMenu* UIManager::ShowLicensesMenu() {
    return OpenWithTap<LicensesMenu>(*this, "LicenseMenu");
}

MissingItemWindow* UIManager::ShowMissingItemWindow(BaseItemScript& item) {
    const auto window = Open<MissingItemWindow>(*this, "MissingItemWindow");
    // The compendium is looked up once, at this moment, so one that is opened later is not passed
    // on to the window.
    window->Populate(item, GetMenuOfType<CompendiumMenu>());
    return window;
}

// Progress

CelebrationMenu* UIManager::ShowCelebrationMenu(const std::string& text, Sprite* icon, int level, int energy, int gems,
                                                int coins, int exp, const std::vector<Ref<BaseItemScript>>& items,
                                                const std::vector<int>& itemCounts) {
    const auto window = Open<CelebrationMenu>(*this, "CelebrationWindow");
    // Level, energy, gems, coins and exp are all plain ints in a row, so the compiler can't catch
    // two that are swapped. Keep the order the same here, in the signature and in Populate.
    window->Populate(text, icon, level, energy, gems, coins, exp, items, itemCounts);
    return window;
}

// The reward is only logged here: the celebration credits it.
CelebrationMenu* UIManager::ShowLevelUpMenu() {
    const PlayerLevelManager& levels = *AppInterface::PlayerLevelManager;
    // The level has already gone up by now, so this is the level reached, not the one left behind.
    const int level = levels.CurrentLevel();
    // Amounts are looked up by the level that was completed, one below the current one: on
    // reaching level 5, coins, gems and energy are those stored for level 4.
    const Reward reward{.goldAmount = levels.CoinsFromLevelUp(level - 1),
                        .gemsAmount = levels.GemsFromLevelUp(level - 1),
                        .energyAmount = levels.EnergyFromLevelUp(level - 1)};
    // The log key carries the level reached, not the one used for the lookup: level 5 is logged as
    // "PlayerLevelManager_5" with the amounts of level 4.
    reward.LogGranted(Format("PlayerLevelManager_{0}", level), nullptr);
    // The celebration takes energy, gems, coins, which is not the order of the Reward fields
    // above. The final 0 is the experience; items and their counts are left at their defaults.
    return ShowCelebrationMenu("Level Up!", nullptr, level, reward.energyAmount, reward.gemsAmount, reward.goldAmount,
                               0);
}

// Made from a prefab that the manager holds instead of a named resource, so OpenWithTap doesn't
// fit and the tap is played by hand.
CompendiumMenu* UIManager::ShowCompendiumMenu(bool backCloses) {
    SoundManager::Play(&SoundManager::MenuTap);
    const Ref<CompendiumMenu> window = CreateAndAddMenu(compendiumMenuPrefab);
    // With backCloses false the back button keeps whatever behaviour the prefab gives it.
    if (backCloses)
        window->CloseOnBackButton();
    return window;
}

DailyLogInMenu* UIManager::ShowDailyLogInWindow() {
    return OpenWithTap<DailyLogInMenu>(*this, "DailyLogInWindow");
}

QuestListWindow* UIManager::ShowQuestListWindow() {
    return OpenWithTap<QuestListWindow>(*this, "QuestListWindow_AB");
}

QuestDetailsWindow* UIManager::ShowQuestDetailsWindow(Quest& quest, bool showAll) {
    const auto window = Open<QuestDetailsWindow>(*this, "QuestDetailsWindowSwipe");
    // The window is created first and filled afterwards, so nothing that runs during its creation
    // can rely on the quest.
    window->Populate(quest, showAll);
    return window;
}

// Typed as the general DefaultMenu, so callers get no members that are particular to this window.
DefaultMenu* UIManager::ShowTimedEventWindow() {
    return OpenWithTap<DefaultMenu>(*this, "MinorEventsWindow");
}

// The kitchen and the island

BoatStorageMenu* UIManager::ShowBoatStorageMenu() {
    return OpenWithTap<BoatStorageMenu>(*this, "BoatStorageWindow");
}

ExpeditionMenu* UIManager::ShowExpeditionMenu() {
    return OpenWithTap<ExpeditionMenu>(*this, "ExpeditionWindow");
}

OrderListWindow* UIManager::ShowOrderListWindow() {
    return OpenWithTap<OrderListWindow>(*this, "OrderListWindow");
}

PantryWindow* UIManager::ShowPantryWindow() {
    return OpenWithTap<PantryWindow>(*this, "PantryWindow");
}

RecipeUnlockWindow* UIManager::ShowRecipeUnlockWindow() {
    // Two sounds are started one directly after the other, both before the window exists. The tap
    // is played here so that it comes ahead of the celebration.
    SoundManager::Play(&SoundManager::MenuTap);
    SoundManager::Play(&SoundManager::BigCelebration);
    return Open<RecipeUnlockWindow>(*this, "RecipeUnlockWindow");
}

DesignWindow* UIManager::ShowDesignWindow() {
    return Open<DesignWindow>(*this, "DesignHUD");
}

// The shop

MarketWindow* UIManager::ShowShopWindow() {
    // Opening the shop also unlocks the market, whatever its state was. It happens before the
    // window is created, so the window is built with the market already unlocked.
    AppInterface::MarketManager->SetUnlocked(true);
    MarketWindow* window = OpenWithTap<MarketWindow>(*this, "MarketWindow");
    // Cleared only after the window has been created, so that code running during its creation
    // still finds the flag as it was. Clearing it earlier would hide from the window that there
    // was something new.
    AppInterface::MarketManager->SetNewItemsAvailable(false);
    return window;
}

ValuePackWindow* UIManager::ShowValuePackWindow(ValuePackPresentation* pack, DateTime offerTime) {
    const auto window = OpenWithTap<ValuePackWindow>(*this, "ValuePackWindow");
    // The pack is dereferenced here, so callers must pass one that is not null, although the
    // parameter is a pointer.
    window->Populate(*pack, offerTime);
    return window;
}

SpeedBoostWindow* UIManager::ShowSpeedBoostWindow() {
    const auto window = Open<SpeedBoostWindow>(*this, "SpeedBoostWindow");
    window->Populate();
    return window;
}

SpecialOfferWindow* UIManager::ShowSpecialOfferMenu() {
    return Open<SpecialOfferWindow>(*this, "SpecialOfferWindow");
}

NotEnoughGemsWindow* UIManager::ShowNotEnoughGemsWindow(int requiredGems) {
    const auto window = Open<NotEnoughGemsWindow>(*this, "NotEnoughGemsPopup");
    // The number goes through unchanged; the window, not this function, works out what to make of
    // it.
    window->SetupWithRequiredGems(requiredGems);
    return window;
}

// Opens nothing and returns nothing: a call leaves an error in the log and the game carries on
// without a window.
void UIManager::ShowNotEnoughMoneyWindow() {
    Log::Error("ShowNotEnoughMoneyWindow not used anymore and not part of the scene");
}

AdRewardSelectionPopup* UIManager::ShowAdRewardSelectionPopup(FlyerAdScript* adFlyer) {
    const auto window = Open<AdRewardSelectionPopup>(*this, "RewardSelectionPopup");
    // The flyer is passed on as a pointer and not read here, so what a null one means is up to
    // Populate.
    window->Populate(adFlyer);
    return window;
}

AdRewardReceivedPopup* UIManager::ShowAdRewardReceivedPopup(MarketCategoryItem* rewardItem) {
    const auto window = Open<AdRewardReceivedPopup>(*this, "ReceivedPopup");
    window->Populate(rewardItem);
    return window;
}

// The account

UserLoginMenu* UIManager::ShowLoginMenu(bool useSystemMenu) {
    // Login, password reset, account creation and password change share this one resource. The
    // Initialize call that follows picks the form, so each opener must make exactly one of them.
    const auto window = Open<UserLoginMenu>(*this, "UserLoginMenu", useSystemMenu);
    // The flag is used twice: above for how the menu is added, here to tell the window itself
    // about it.
    window->InitializeLogin(useSystemMenu);
    return window;
}

UserLoginMenu* UIManager::ShowResetPasswordMenu(bool useSystemMenu) {
    const auto window = Open<UserLoginMenu>(*this, "UserLoginMenu", useSystemMenu);
    window->InitializeResetPassword(useSystemMenu);
    return window;
}

UserLoginMenu* UIManager::ShowCreateAccountMenu() {
    // Creating an account and changing a password have no useSystemMenu choice; both use the
    // default of false.
    const auto window = Open<UserLoginMenu>(*this, "UserLoginMenu");
    window->InitializeCreateAccount();
    return window;
}

UserLoginMenu* UIManager::ShowChangePasswordMenu(const std::string& email) {
    const auto window = Open<UserLoginMenu>(*this, "UserLoginMenu");
    window->InitializeChangePassword(email);
    return window;
}

UserAccountMenu* UIManager::ShowUserAccountMenu() {
    return Open<UserAccountMenu>(*this, "UserAccountMenu");
}

// For testers

TestMenu* UIManager::ShowTestMenu() {
    // The shortcut for the main list; the other overload opens the same window with a list of the
    // caller's choice.
    return ShowTestMenu(TestMenuObjectsFactory::MainTestMenuObjects());
}

TestMenu* UIManager::ShowTestMenu(std::vector<std::shared_ptr<TestMenuObject>> testMenuObjects) {
    const auto window = Open<TestMenu>(*this, "TestMenu");
    // The list is assigned after the window has been created, so the menu can't build its entries
    // from it during creation. It is moved out of the by-value parameter, which saves a second
    // copy.
    window->TestMenuObjects = std::move(testMenuObjects);
    return window;
}
