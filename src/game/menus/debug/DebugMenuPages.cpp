/*
 * Builds the entries of the cheat menu as nested lists of captions paired with actions, where a
 * page entry wraps a further list. The whole tree is put together in one go when OnStart asks for
 * MainDebugItems, so whatever is read outside a lambda, such as recipe sets, value packs and
 * quests, is fixed from then on. Code inside the lambdas looks up the managers at each press
 * instead. Free functions build the lists that need only the global managers, while the
 * DebugMenuScript members nest those lists into pages and reach the menu's own switches, picker
 * and input field.
 */
#include "core/log/Log.h"
#include "core/text/Format.h"
#include "engine/Application.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/InputField.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/ads/TarniaRewardedAds.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/packs/ValuePackManager.h"
#include "game/economy/packs/ValuePackPresentation.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/notifications/LocalNotificationsManager.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/foundation/persistence/VirtualTimeManager.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/idle/IdleProgressManager.h"
#include "game/kitchen/orders/DailyOrderScript.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/debug/BoardCheats.h"
#include "game/menus/debug/DebugLists.h"
#include "game/menus/debug/DebugMenuScript.h"
#include "game/menus/dialogs/SettingsMenu.h"
#include "game/online/identity/UserIDService.h"
#include "game/progression/events/TimedEventManager.h"
#include "game/progression/events/TimedEventType.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/Platform.h"

namespace {

using Entries = std::vector<DebugMenuData>;

Entries MoneyDebugItems() {
    // A lambda that returns a lambda: add(1000) runs while the list is built and yields the
    // action, which carries its own copy of the amount because the parameter is gone by the time
    // the button is pressed.
    const auto add = [](int amount) { return [amount] { AppInterface::CurrencyManager->AddGold(amount); }; };
    return {{"+ 1000", add(1000)}, {"- 1000", add(-1000)}};
}

void AddRemoveEnergy(int amount) {
    EnergyManager& energy = *AppInterface::EnergyManager;
    // Only a positive amount is added as such. Anything else is turned into a new total: with 30
    // energy, -10 sets 20, and 0 sets the current value again.
    if (amount > 0)
        energy.AddEnergy(amount);
    else
        energy.SetCurrentEnergy(energy.CurrentEnergy() + amount);
}

// "Zero Out" reads the energy at the press, not while the list is built, and passes its negative:
// at 37 it passes -37, and 37 - 37 sets 0.
Entries EnergyDebugItems() {
    const auto add = [](int amount) { return [amount] { AddRemoveEnergy(amount); }; };
    return {{"+ 1", add(1)},     {"+ 10", add(10)},
            {"+ 100", add(100)}, {"- 1", add(-1)},
            {"- 10", add(-10)},  {"Zero Out", [] { AddRemoveEnergy(-AppInterface::EnergyManager->CurrentEnergy()); }}};
}

// "Zero Out" sets the total outright, so unlike its energy counterpart it does not need to read
// the current amount.
Entries GemsDebugItems() {
    const auto add = [](int amount) { return [amount] { AppInterface::CurrencyManager->AddGems(amount); }; };
    return {{"+ 1", add(1)},
            {"+ 100", add(100)},
            {"+10000", add(10000)},
            {"Zero Out", [] { AppInterface::CurrencyManager->SetGemsAmount(0); }}};
}

Entries ValuePackDebugItems() {
    Entries entries;
    for (ValuePackPresentation* pack : ValuePackRegistry::Instance().allValuePacks) {
        // Empty slots are skipped because the caption is read from the pack right here. The action
        // keeps the bare pointer, so a pack has to outlive the menu.
        if (pack)
            entries.emplace_back(pack->Name(), [pack] { AppInterface::ValuePackManager->AddValuePack(*pack); });
    }
    return entries;
}

/// "All", then an entry for each recipe.
Entries ForEachRecipe(void (RecipeUnlockManager::*cheat)(Recipe&)) {
    Entries entries;
    // The sets are walked while the page is built, so a recipe added later gets no entry. A recipe
    // that is in two sets gets two entries, and "All" then applies the cheat to it twice.
    for (const RecipeSet* set : AppInterface::OrderStatusManager->AllRecipeSets) {
        for (const auto& recipe : set->recipes)
            entries.emplace_back(recipe->name,
                                 [cheat, recipe] { ((*AppInterface::RecipeUnlockManager).*cheat)(*recipe); });
    }
    // The lambda copies the list before "All" itself is put in front of it. Pressing "All"
    // therefore runs the recipe entries and never calls itself; with no recipes it does nothing.
    const DebugMenuData all("All", [entries] {
        for (const DebugMenuData& entry : entries)
            entry.ButtonAction();
    });
    entries.insert(entries.begin(), all);
    return entries;
}

LocalNotificationsManager& Notifier() {
    return *AppInterface::LocalNotificationsManager;
}

// Runs the action first and shows the alert afterwards, so the text can speak of the change as
// done. Both are copied into the entry, as it outlives the arguments.
DebugMenuData WithAlert(const std::string& caption, const std::string& alert, Action action) {
    return {caption, [action, alert] {
                action();
                AppInterface::UIManager->ShowAlertWindow("", alert);
            }};
}

DebugMenuData TestNotification(int seconds, const std::string& text) {
    // The due time is counted from the local clock at the press, not from when the menu was built:
    // pressed at 12:00:00 with 10 seconds, the notification is scheduled for 12:00:10.
    // Authorization is requested before scheduling, with the same delay.
    return {Format("Test {0}s", seconds), [delay = TimeSpan(0, 0, seconds), text] {
                Notifier().RequestAuthorizationBasedOnTimer(delay);
                Notifier().ScheduleNotification(text, Platform::Clock().LocalNow() + delay);
            }};
}

void ShowNotificationStatus() {
    const AuthorizationStatus device = Notifier().UserAuthorizationStatus();
    // Every state but Authorized counts as "No" at first. The format call below then replaces the
    // answer with "Undecided" for NotDetermined, which leaves "No" for the remaining states.
    const char* decision = device == AuthorizationStatus::Authorized ? "Yes" : "No";
    const std::string status = Format(
        "Asked in-game? {0}. User said yes in-game? {1}. O.S. allows? {2}. # pending notifications: {3}.",
        Notifier().HasAskedPermission(), Notifier().UserAllowedNotificationsViaGameDialog(),
        device == AuthorizationStatus::NotDetermined ? "Undecided" : decision, Notifier().PendingNotificationCount());
    AppInterface::UIManager->ShowQuestionWindow("Status", status, {});
}

// MinTimerSecondsBeforeAskingUser is read while the list is built, so the caption and delay of
// that test stay as they were at menu start. The reminder entries, in contrast, write to the
// notifier when pressed.
Entries LocalNotificationsDebugItems() {
    return {
        WithAlert("Reset Ask", "The in-game permission has been reset",
                  [] {
                      // Both halves of an earlier ask are put back, the time it was made and the
                      // answer given, so that neither is left without the other.
                      Notifier().SetLastAskedPermissionUtc(DateTime::MinValue);
                      Notifier().SetUserAllowedNotificationsViaGameDialog(false);
                  }),
        TestNotification(10, "Sample notification #1! This game cooks!"),
        TestNotification(Notifier().MinTimerSecondsBeforeAskingUser, "Sample notification #2! Yum!"),
        WithAlert("24 Hr => 30s", "The one-day reminder is now 30s", [] { Notifier().Reminder1Seconds = 30; }),
        WithAlert("48 Hr => 60s", "The two-day reminder is now 60s", [] { Notifier().Reminder2Seconds = 60; }),
        WithAlert("Clear Rules", "All rate limitation rules have been removed",
                  [] { Notifier().ClearRateLimitationRules(); }),
        {"Status", ShowNotificationStatus},
    };
}

// The object is looked up at the press, so it may be registered after the menu was built; an
// unknown name does nothing. The action keeps only the pointer to the name, which therefore has to
// stay valid, as the string literals passed below do.
Action UnlockFeatureNode(const char* name) {
    return [name] {
        if (SceneObject* object = nullptr; ObjectUniqueName::TryGetObject(name, object))
            object->SendMessage("Unhide");
    };
}

// "Store" and "Timed Events" are unlocked through their managers. The others depend on the unique
// name of a scene object, so renaming that object makes its entry do nothing, without an error.
Entries UnlockDebugItems() {
    return {
        {"Storage", UnlockFeatureNode("StorageButton")},
        {"Mergedex", UnlockFeatureNode("MergedexButton")},
        {"Store", [] { AppInterface::MarketManager->SetUnlocked(true); }},
        {"Design", UnlockFeatureNode("DesignButton")},
        {"Orders", UnlockFeatureNode("OrdersButton")},
        {"Speed Boost", UnlockFeatureNode("SpeedBoostButton")},
        {"Timed Events", [] { AppInterface::TimedEventManager->SetUnlocked(true); }},
    };
}

Entries TimeDebugItems() {
    // The minutes go into the middle place of the time span without being split into hours: a day
    // is passed as 24 * 60 = 1440 minutes.
    const auto skip = [](int minutes) {
        return [minutes] { AppInterface::VirtualTimeManager->SkipTime(TimeSpan(0, minutes, 0)); };
    };
    return {{"Cheat 1 Day", skip(24 * 60)},
            {"Cheat 1 Hour", skip(60)},
            {"Cheat 10 Minutes", skip(10)},
            {"Cheat 1 Minute", skip(1)},
            {"Spawn Idle Flyers", [] { AppInterface::IdleProgressManager->DEBUG_SpawnIdleFlyers(); }}};
}

Entries QuestDebugItems() {
    Entries entries;
    // The quests are loaded once, while the page is built. The actions keep bare pointers to them,
    // so they have to stay loaded for as long as the menu can be used.
    for (const Quest* quest : Content::LoadAll<Quest>("Quests"))
        entries.emplace_back(quest->displayName, [quest] { AppInterface::QuestManager->SpawnQuest(*quest); });
    return entries;
}

TimedEventManager& Events() {
    return *AppInterface::TimedEventManager;
}

// "Reset Current" and the plus and minus entries all come through here, so their points all carry
// the Debug type.
void AddEventPoints(int points) {
    Events().AddPoints(points, nullptr, TimedEventType::Debug);
}

void StartNextEvent() {
    // Unlocking comes first and happens even if there is no event to start.
    Events().SetUnlocked(true);
    // The index wraps around: with 3 events, index 2 gives (2 + 1) % 3 = 0. The check on the count
    // also keeps the remainder from dividing by zero.
    if (const int count = static_cast<int>(Events().eventOrder.size()); count > 0)
        Events().StartEvent((Events().CurrentEventIndex() + 1) % count, GameTime::Now());
}

Entries EventsDebugItems() {
    Entries entries{
        {"Next Event", StartNextEvent},
        {"Unclaim Rewards", [] { Events().UnclaimRewards(); }},
        {"Reset Current",
         [] {
             // Adds the negative of the current points, so at 120 it adds -120. Claimed rewards
             // are a separate record and need their own call.
             AddEventPoints(-Events().CurrentEventPoints());
             Events().UnclaimRewards();
         }},
        {"Toggle VIP", [] { Events().SetHasPurchasedVIP(!Events().HasPurchasedVIP()); }},
    };
    // Only positive numbers get a sign from the format, since negative ones print their own: "+10
    // Points" and "-10 Points".
    for (const int points : {1, -1, 10, -10, 100, -100})
        entries.emplace_back(Format("{0}{1} Points", points > 0 ? "+" : "", points),
                             [points] { AddEventPoints(points); });
    return entries;
}

// The save has to come before the flag is set, so that the progress up to the press is still
// written. This is a one-way switch, not a toggle.
void DisableSaving() {
    AppInterface::PersistenceManager->DoSave();
    AppInterface::PersistenceManager->disableSaving = true;
}

// Walks the same registry that UnlockFeatureNode searches, so the log shows which names that
// function can find.
void LogUniqueNames() {
    for (const auto& [name, holder] : ObjectUniqueName::Objects())
        Log::Info("Unique Name: {0} - Object: {1}", name, holder->Owner().Name());
}

// Quitting comes last, after the calls that reset the game state and delete the local identifiers.
void ResetGame() {
    AppInterface::PersistenceManager->ResetGameState();
    AppInterface::UserIDService->DeleteLocalIdentifiers();
    Application::Quit();
}

} // namespace

// Dereferences debugMenu, so that field must be set before the first page is built.
DebugMenuData DebugMenuScript::Page(const std::string& title, Entries entries) const {
    return DebugMenuData::NewPageData(title, std::move(entries), *debugMenu);
}

// Each nested list is finished before its page is made, so costly sources such as loading the
// quests run at menu start and not when a page is opened.
Entries DebugMenuScript::MainDebugItems() {
    return {Page("Gimme", GimmeDebugItems()),
            Page("Levels", DebugLists::Levels()),
            Page("UI", UIDebugItems()),
            Page("Time", TimeDebugItems()),
            Page("Progress", ProgressDebugItems()),
            Page("Misc", MiscDebugItems()),
            {"Test Menu", [] { AppInterface::UIManager->ShowTestMenu(); }},
            Page("Game State", StateDebugItems())};
}

Entries DebugMenuScript::GimmeDebugItems() {
    // Fits the two-argument cheat to the picker, which passes on just the picked item: the
    // customer comes from the prefab, and the pick is what it wants.
    const auto createCustomer = [this](BaseItemScript& wanted) {
        BoardCheats::CreateCustomer(customerPrefab->RequireComponent<BaseItemScript>(), wanted);
    };
    const Entries recipes{
        Page("Pending", ForEachRecipe(&RecipeUnlockManager::DEBUG_MarkRecipePending)),
        Page("Unlock", ForEachRecipe(&RecipeUnlockManager::DEBUG_UnlockRecipe)),
        {"Toggle Rare Reward Guarantee", [this] { ToggleRareReward(); }},
    };
    // Three entries share the one item picker and differ only in the function they hand to
    // TogglePicker.
    return {
        Page("Money", MoneyDebugItems()),
        Page("Energy", EnergyDebugItems()),
        Page("Gems", GemsDebugItems()),
        Page("Value Pack", ValuePackDebugItems()),
        Page("Recipes", recipes),
        {"Items", [this] { TogglePicker(BoardCheats::CreateItem); }},
        {"Clear Storage", [] { AppInterface::StoredItemManager->Clear(); }},
        {"Customer That Wants Item", [this, createCustomer] { TogglePicker(createCustomer); }},
        {"Merge Bonus +1", [this] { TogglePicker(BoardCheats::CreateMergeBonus); }},
    };
}

Entries DebugMenuScript::UIDebugItems() {
    return {Page("Local Notif", LocalNotificationsDebugItems()),
            {"Level Up", [] { AppInterface::UIManager->ShowLevelUpMenu(); }},
            {"Truck Unlock", BoardCheats::PlayTruckUnlock},
            Page("Unlock", UnlockDebugItems())};
}

// "Toggle Fast Mode" goes through SetIsFastMode and does not flip the flag directly, so that the
// merge timer and the fast mode object change along with it.
Entries DebugMenuScript::ProgressDebugItems() {
    return {
        {"Gain 50 Exp", [] { AppInterface::PlayerLevelManager->GainExp(50); }},
        Page("Give Quest", QuestDebugItems()),
        Page("Events", EventsDebugItems()),
        {"Kill Customers", BoardCheats::KillCustomers},
        {"Power Merge", [this] { PowerMerge(); }},
        {"Toggle Fast Mode", [this] { SetIsFastMode(!_isFastMode); }},
        {"Reset Daily Orders",
         [] { std::ranges::for_each(SceneManager::FindAll<DailyOrderScript>(), &DailyOrderScript::ResetOrders); }},
    };
}

Entries DebugMenuScript::MiscDebugItems() {
    // A compile-time constant, so the lambdas below can use it without capturing it. The
    // availability check and "Show ad" share it, which makes the answer of the one apply to the
    // other.
    constexpr auto Anywhere = TarniaRewardedAds::PlacementType::PlacementNone;
    // The test mode entry only ever switches the flag on; pressing it again changes nothing.
    const Entries ads{
        {"ENABLE AD TEST MODE", [this] { _isAdSkipMode = true; }},
        {"Ads available?",
         [] {
             const bool available = TarniaRewardedAds::IsRewardedVideoPlacementAvailable(Anywhere);
             AppInterface::UIManager->SpawnFadingAlertLabel(available ? "A video is ready" : "No video is ready");
         }},
        {"Show ad", [] { TarniaRewardedAds::ShowRewardedVideo(Anywhere); }},
        {"Reward Selection", [] { AppInterface::UIManager->ShowAdRewardSelectionPopup(nullptr); }},
        {"Ad reward: Energy", [] { AppInterface::UIManager->ShowAdRewardReceivedPopup(nullptr); }},
    };
    return {
        {"Disable Saving", DisableSaving},
        Page("SKAdNetwork", {}),
        {"Print Unique Names", LogUniqueNames},
        {"Set Fake Version", [] { AppInterface::PersistenceManager->SetFakeSaveDataVersion("0.0.0"); }},
        {"Set Fake Version 2", [] { AppInterface::PersistenceManager->SetFakeSaveDataVersion("1.0.0"); }},
        {"Toggle Device Info", ToggleDeviceInfo::ToggleDeviceInfoSetting},
        Page("Rewarded Ads", ads),
    };
}

// "Manual Save" only shows or hides the input field. The save itself is made by SaveGameState,
// which takes the file name from that field.
Entries DebugMenuScript::StateDebugItems() {
    return {
        {"Reset Game", ResetGame},
        {"Reset Level", BoardCheats::ResetLevel},
        {"Manual Save", [this] { inputField->Owner().SetActive(!inputField->Owner().IsActiveSelf()); }},
        Page("Manual Load", DebugLists::Saves()),
    };
}
