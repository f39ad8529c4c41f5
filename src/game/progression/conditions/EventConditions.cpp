/*
 * Most of these conditions wait for a game event: StartListening subscribes a handler, the handler
 * filters what it is told and calls Signal, and IsMet reads the flag that Signal leaves set. Some
 * combine that flag with a live query, for a cloud that is already gone, a quest collected earlier
 * or a celebration still on screen. CollectCurrencyCondition works differently and compares the
 * wallet with a snapshot at each check. The FindAction methods lead the player to the goal, by
 * moving the camera or by pointing at an entry in the market.
 */
#include "game/progression/conditions/EventConditions.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/land/AreaBlocker.h"
#include "game/board/land/TapToClear.h"
#include "game/economy/market/MarketCategoryItem.h"
#include "game/economy/market/MarketWindow.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/menus/UIManager.h"
#include "game/progression/celebration/CelebrationMenu.h"
#include "game/progression/conditions/ConditionQueries.h"
#include "game/progression/events/TimedEventManager.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestManager.h"

#include <algorithm>

using namespace ConditionQueries;

namespace {

// Quest and level conditions stay unmet while this menu is up, even though their event has already
// come.
bool IsCelebrating() {
    return AppInterface::UIManager->GetMenuOfType<CelebrationMenu>() != nullptr;
}

// A market that is already open is reused, so asking for it again does not show another one.
Ref<MarketWindow> OpenMarket() {
    auto* open = AppInterface::UIManager->GetMenuOfType<MarketWindow>();
    return open ? open : AppInterface::UIManager->ShowShopWindow();
}

bool IsBlocking(const Ref<AreaBlocker>& blocker) {
    return blocker && blocker->IsActiveAndEnabled();
}

} // namespace

// Event prizes

DESCRIBE(ClaimEventRewardCondition).Field("includeExisting", &ClaimEventRewardCondition::includeExisting);

void ClaimEventRewardCondition::StartListening() {
    TimedEventManager& events = *AppInterface::TimedEventManager;
    // Subscribing comes before the early return, so a prize claimed later still counts when no
    // earlier claim does.
    Listen(this, events.RewardClaimed, [this] { Signal(); });
    if (!includeExisting || events.CurrentPrizeTierUnlocked() == TimedEventManager::NoTier)
        return;
    // Index 0 is the first prize, and a claim on either the normal or the VIP side is enough. A
    // claim of a later prize alone does not count as existing.
    if (events.IsRewardClaimed(0) || events.IsVIPRewardClaimed(0))
        Signal();
}

// Clouds

DESCRIBE(ClearAreaBlockerCondition).Field("requiredUniqueName", &ClearAreaBlockerCondition::requiredUniqueName);

void ClearAreaBlockerCondition::StartListening() {
    // The event is static and reports blockers in general, so the handler has to pick out the one
    // that is wanted.
    Listen(this, AreaBlocker::StaticStoppedBlocking, [this](AreaBlocker& blocker) {
        // Leaving a level stops its blockers too.
        const Ref<GameLevel>& level = GameLevel::Current();
        if (level && !level->IsTearingDown() && InCorrectLevel() && Matches(blocker))
            Signal();
    });
}

bool ClearAreaBlockerCondition::IsMet() const {
    // This is looked up afresh at each check and covers a cloud that went before listening began.
    // The name must be non-empty, or a condition that accepts any cloud would go through a lookup
    // for no name. The level test comes first because the object would also be absent in a
    // different level.
    const bool isGone =
        InCorrectLevel() && !requiredUniqueName.empty() && !ObjectUniqueName::GetObject(requiredUniqueName);
    return isGone || SignalledCondition::IsMet();
}

bool ClearAreaBlockerCondition::Matches(const AreaBlocker& blocker) const {
    // Inactive children are searched too, so a name on an object that is switched off still
    // matches.
    const auto isNamed = [this](const ObjectUniqueName* name) { return name->uniqueName == requiredUniqueName; };
    return requiredUniqueName.empty() ||
           std::ranges::any_of(blocker.GetComponentsInChildren<ObjectUniqueName>(Include::Inactive), isNamed);
}

bool ClearAreaBlockerCondition::ShouldShowFindButton() const {
    return MustTravel() || std::ranges::any_of(GameLevel::Current()->Blockers(), IsBlocking);
}

void ClearAreaBlockerCondition::FindAction() {
    if (!BeginFind())
        return;
    if (const AreaBlocker* blocker = FindBlocker())
        CameraManager::instance->MoveCameraToLocation(blocker->Owner().Position(), FindSeconds);
}

// The first match with an enabled TapToClear above it ends the search; otherwise the last match is
// kept as a fallback. With matches A, B and C, the result is B if only B can be tapped clear, and
// C if none can. It is null when nothing that blocks matches.
AreaBlocker* ClearAreaBlockerCondition::FindBlocker() const {
    AreaBlocker* candidate = nullptr;
    for (const Ref<AreaBlocker>& blocker : GameLevel::Current()->Blockers()) {
        if (!IsBlocking(blocker) || !Matches(*blocker))
            continue;
        candidate = blocker;
        if (const auto* clearing = blocker->GetComponentInParent<TapToClear>(); clearing && clearing->IsEnabled())
            break;
    }
    return candidate;
}

// Currency

DESCRIBE(CollectCurrencyCondition)
    .Field("requiredCoins", &CollectCurrencyCondition::requiredCoins)
    .Field("requiredDust", &CollectCurrencyCondition::requiredDust);

void CollectCurrencyCondition::OnStart() {
    StartRoutine(TakeStartingBalances());
}

Routine CollectCurrencyCondition::TakeStartingBalances() {
    // The tutorial's conditions start before the wallet is loaded.
    while (!AppInterface::CurrencyManager)
        co_await NextFrame();
    _start = {AppInterface::CurrencyManager->GoldAmount(), AppInterface::CurrencyManager->DustAmount()};
}

bool CollectCurrencyCondition::CheckConditions() {
    // Until the routine has taken its snapshot, _start is empty and the check stops there, before
    // it touches a CurrencyManager that may not exist yet. The gain is a difference of balances,
    // so spending lowers it and a met condition can become unmet. Starting from 100 coins and 5
    // dust, with requiredCoins 50 and requiredDust left at -1, 150 coins and 4 dust pass but 150
    // coins and 3 dust do not.
    return _start && AppInterface::CurrencyManager->GoldAmount() - _start->coins >= requiredCoins &&
           AppInterface::CurrencyManager->DustAmount() - _start->dust >= requiredDust;
}

std::string CollectCurrencyCondition::DefaultDescription() const {
    return Format("Collect {0} coins.", requiredCoins);
}

// Quests

DESCRIBE(CollectQuestTutorialCondition)
    .Field("requiredQuest", &CollectQuestTutorialCondition::requiredQuest)
    .Field("includeAlreadyCompleted", &CollectQuestTutorialCondition::includeAlreadyCompleted);

void CollectQuestTutorialCondition::StartListening() {
    Listen(this, AppInterface::QuestManager->QuestCollected, [this](Quest& quest) {
        // Quests are compared by name, so the collected quest need not be the same object as
        // requiredQuest.
        if (!requiredQuest || quest.Name() == requiredQuest->Name())
            Signal();
    });
}

bool CollectQuestTutorialCondition::WasCollectedBefore() const {
    // Earlier collection counts only while not listening. Once listening has begun, a quest
    // collected now would also show up in HasCollectedQuest, and without this test the condition
    // would be met before its celebration closes. CanStartListening is the negation of this, so a
    // condition met this way does not start to listen.
    return !IsListening() && includeAlreadyCompleted && requiredQuest &&
           AppInterface::QuestManager->HasCollectedQuest(*requiredQuest);
}

bool CollectQuestTutorialCondition::IsMet() const {
    return WasCollectedBefore() || (SignalledCondition::IsMet() && !IsCelebrating());
}

// Levels

DESCRIBE(LevelUpCondition).Field("requiredLevel", &LevelUpCondition::requiredLevel);

void LevelUpCondition::StartListening() {
    Listen(this, AppInterface::PlayerLevelManager->LeveledUp, [this] {
        // Only a level-up triggers this test. With requiredLevel 5 and a player already at 7, the
        // condition waits until level 8 is reached.
        if (AppInterface::PlayerLevelManager->CurrentLevel() >= requiredLevel)
            Signal();
    });
}

bool LevelUpCondition::IsMet() const {
    // The flag outlasts the menu, so closing the celebration is enough to make this true without
    // another event.
    return SignalledCondition::IsMet() && !IsCelebrating();
}

std::string LevelUpCondition::DefaultDescription() const {
    return Format("Reach level {0}.", requiredLevel);
}

// The market

DESCRIBE(PurchaseItemCondition)
    .Field("itemToPurchase", &PurchaseItemCondition::itemToPurchase, FieldFlags::Required)
    .Field("otherValidItems", &PurchaseItemCondition::otherValidItems);

void PurchaseItemCondition::StartListening() {
    Listen(this, MarketWindow::ItemPurchased, [this](const MarketCategoryItem& entry) {
        const BaseItemScript* bought = entry.ItemPrefab();
        // Null entries are skipped here, so an empty slot in otherValidItems matches nothing.
        const auto wasBought = [bought](const Ref<BaseItemScript>& item) { return item && Satisfies(bought, item); };
        if (wasBought(itemToPurchase) || std::ranges::any_of(otherValidItems, wasBought))
            Signal();
    });
}

void PurchaseItemCondition::FindAction() {
    // The pointer goes to the main item only, although buying one of otherValidItems also counts.
    OpenMarket()->ShowPointerToItem(*itemToPurchase);
}

std::string PurchaseItemCondition::DefaultDescription() const {
    return Format("Purchase one {0}.", TagOf(itemToPurchase));
}

Sprite* PurchaseItemCondition::DefaultIcon() const {
    return IconOf(itemToPurchase);
}

DESCRIBE(PurchasePackCondition)
    .Field("packToPurchase", &PurchasePackCondition::packToPurchase, FieldFlags::Required)
    .Field("otherValidPacks", &PurchasePackCondition::otherValidPacks);

void PurchasePackCondition::StartListening() {
    Listen(this, MarketWindow::ItemPurchased, [this](const MarketCategoryItem& entry) {
        // An entry without a pack is turned away first, since its null would otherwise equal an
        // unset packToPurchase or a null in the list.
        if (entry.pack && (entry.pack == packToPurchase || std::ranges::count(otherValidPacks, entry.pack) > 0))
            Signal();
    });
}

void PurchasePackCondition::FindAction() {
    OpenMarket()->ShowPointerToItem(*packToPurchase);
}

std::string PurchasePackCondition::DefaultDescription() const {
    return Format("Purchase one {0}.", packToPurchase->Name());
}
