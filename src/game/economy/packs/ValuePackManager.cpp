/*
 * Runs limited-time pack offers and keeps them in saved state, as running offers with their start
 * times and a queue of waiting names. Level-ups, day thresholds and scene triggers all lead to
 * `AddValuePack`, which starts an offer or queues it. Once the state exists and the HUD menu is
 * active, the update does the launch check a single time and then ends expired offers, while the
 * late update opens waiting popups one by one. Changes to the saved state are followed by
 * `NotifyStateChanged`.
 */
#include "game/economy/packs/ValuePackManager.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "engine/scene/Time.h"
#include "game/economy/packs/ValuePackPresentation.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/startup/SessionManager.h"
#include "game/menus/UIManager.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "platform/Store.h"

// `cachedPack` is not among the saved fields, so a loaded offer starts with null and finds its
// pack again by name.
DESCRIBE_SAVED(ActivePackState)
    .Named("ValuePackManager+ActivePackState")
    .Field("packName", &ActivePackState::packName)
    .Field("packOfferStart", &ActivePackState::packOfferStart);

DESCRIBE_SAVED(ValuePackManagerState)
    .Named("ValuePackManager+StateType")
    .Field("activePacks", &ValuePackManagerState::activePacks)
    .Field("queuedPacks", &ValuePackManagerState::queuedPacks)
    .Field("lastDayOfferCheck", &ValuePackManagerState::lastDayOfferCheck);

DESCRIBE(ValuePackManager)
    .Field("maxOfferedPacks", &ValuePackManager::maxOfferedPacks)
    .Field("levelUnlockedPacks", &ValuePackManager::levelUnlockedPacks)
    .Field("packsUnlockedAtLevels", &ValuePackManager::packsUnlockedAtLevels)
    .Field("dayUnlockedPacks", &ValuePackManager::dayUnlockedPacks)
    .Field("packsUnlockedAtDays", &ValuePackManager::packsUnlockedAtDays)
    .Property("ActiveValuePacks", &ValuePackManager::ActiveValuePacks)
    .Method("AddValuePack", &ValuePackManager::AddValuePack);

DESCRIBE(TriggerValuePack)
    .Field("pack", &TriggerValuePack::pack, FieldFlags::Required)
    .Method("Activate", &TriggerValuePack::Activate);

// Looks the name up on first use and keeps the result. A failed search is not remembered, so a
// missing pack is searched for again on each call.
ValuePackPresentation* ActivePackState::CachedPackReference() const {
    if (!cachedPack)
        cachedPack = ValuePackRegistry::Instance().Find(packName);
    return cachedPack;
}

void ValuePackManager::Initialize() {
    PersistedManager::Initialize();
    // Only a flag is set here; the check itself waits in `OnUpdate` until the state and the HUD
    // menu are there.
    _checkQueuedPacks = true;
    AppInterface::PlayerLevelManager->LeveledUp.Subscribe(this, &ValuePackManager::OfferLevelPacks);
}

const ActivePackState* ValuePackManager::FindOffer(const ValuePackPresentation& pack) const {
    // Compares pack pointers, not names. An offer whose pack is missing yields null and so matches
    // nothing.
    const auto found = std::ranges::find(ActiveValuePacks(), &pack, &ActivePackState::CachedPackReference);
    return found == ActiveValuePacks().end() ? nullptr : &*found;
}

bool ValuePackManager::HasFreePlace() const {
    return CountOf(ActiveValuePacks()) < maxOfferedPacks;
}

DateTime ValuePackManager::GetValuePackOfferStart(const ValuePackPresentation& pack) const {
    const ActivePackState* offer = FindOffer(pack);
    return offer ? offer->packOfferStart : DateTime();
}

void ValuePackManager::AddValuePack(ValuePackPresentation& pack) {
    if (FindOffer(pack) || Contains(InternalState().queuedPacks, pack.Name()))
        return;
    // With `maxOfferedPacks` at 3 and two offers running, the next pack starts now and the one
    // after it goes to the queue, with no event and no popup.
    if (HasFreePlace()) {
        const DateTime now = GameTime::Now();
        InternalState().activePacks.push_back({pack.Name(), now, &pack});
        // The offer must be in the list before this is raised: the HUD button made in response
        // asks for its start time straight away.
        PackAdded.Raise(pack, now);
        ShowValuePackPopup(pack, now);
    } else {
        InternalState().queuedPacks.push_back(pack.Name());
    }
    NotifyStateChanged();
}

void ValuePackManager::RemoveValuePack(ValuePackPresentation& pack) {
    std::erase_if(InternalState().activePacks, [&](const auto& offer) { return offer.CachedPackReference() == &pack; });
    PackRemoved.Raise(pack);
    NotifyStateChanged();
}

void ValuePackManager::ShowValuePackPopup(ValuePackPresentation& pack, DateTime offerStart) {
    _queuedPopups.emplace_back(&pack, offerStart);
    // One frame number serves the whole queue, so a newly added popup also holds back those
    // already waiting until a later frame.
    _popupQueuedInFrame = Time::FrameCount();
}

void ValuePackManager::CheckQueuedPacks() {
    std::deque<std::string>& queue = InternalState().queuedPacks;
    while (HasFreePlace() && !queue.empty()) {
        ValuePackPresentation* pack = ValuePackRegistry::Instance().Find(queue.front());
        // The name has to leave the queue before `AddValuePack`, which would otherwise find it
        // there and return without offering it. Names the registry does not know are dropped
        // without using a place. With one of three places taken and three known names queued, two
        // start and the third stays.
        queue.pop_front();
        if (pack)
            AddValuePack(*pack);
    }
    // Comes after the queue, so packs that were already waiting get the free places first.
    OfferDayPacks();
    // Always, or a threshold that was crossed could be crossed again at the next launch.
    NotifyStateChanged();
}

void ValuePackManager::OfferDayPacks() {
    const DateTime now = GameTime::Now();
    const DateTime firstStart = AppInterface::SessionManager->FirstSessionStartTime();
    // Stops at the shorter list, so an entry without a partner is ignored.
    for (std::size_t i = 0; i < std::min(dayUnlockedPacks.size(), packsUnlockedAtDays.size()); ++i) {
        const DateTime threshold = firstStart + TimeSpan::FromDays(packsUnlockedAtDays[i]);
        // Offers a pack only when its threshold lies between the last check and now. For day 2, a
        // last check at day 1.5 and a launch at day 2.3 offer it; the next launch finds 2.3
        // stored, which is past 2, and skips it.
        if (dayUnlockedPacks[i] && now > threshold && InternalState().lastDayOfferCheck <= threshold)
            AddValuePack(*dayUnlockedPacks[i]);
    }
    InternalState().lastDayOfferCheck = now;
}

void ValuePackManager::OfferLevelPacks() {
    for (std::size_t i = 0; i < std::min(levelUnlockedPacks.size(), packsUnlockedAtLevels.size()); ++i) {
        // An exact match, so later level-ups do not offer the pack again.
        if (levelUnlockedPacks[i] && packsUnlockedAtLevels[i] == AppInterface::PlayerLevelManager->CurrentLevel())
            AddValuePack(*levelUnlockedPacks[i]);
    }
}

ValuePackPresentation* ValuePackManager::TryGetProductValuePack(const StoreProduct& product) const {
    for (ValuePackPresentation* pack : ValuePackRegistry::Instance().allValuePacks) {
        if (pack && pack->pack->cost.SKUCost() == product.id)
            return pack;
    }
    return nullptr;
}

void ValuePackManager::GrantValuePack(ValuePackPresentation& pack) {
    pack.pack->GrantContents({Screen::Size() / 2.0f, 0}, /*fromUI=*/true);
    // Ends the offer if one runs. For a pack that is not on offer nothing is erased, but
    // `PackRemoved` is still raised.
    RemoveValuePack(pack);
}

void ValuePackManager::OnUpdate() {
    if (!HasState() || !AppInterface::UIManager->ActiveGameOverlayHudMenu())
        return;
    // Reading the flag also clears it, so the check runs once per `Initialize`.
    if (std::exchange(_checkQueuedPacks, false))
        CheckQueuedPacks();
    EndExpiredOffers();
}

// A popup lets a frame's updates run first, since what offered it may open a window of its own on its next update:
// the experience readout opens the celebration of the level-up that offers a pack.
void ValuePackManager::OnLateUpdate() {
    if (!HasState() || !AppInterface::UIManager->ActiveGameOverlayHudMenu())
        return;
    if (!_queuedPopups.empty() && Time::FrameCount() != _popupQueuedInFrame &&
        !AppInterface::UIManager->AnyNonOverlayWindowOpen()) {
        // Copies the entry, since a reference to it would dangle after the pop. Just one popup is
        // taken per call, and the next waits while a window is open.
        const auto [pack, offerStart] = _queuedPopups.front();
        _queuedPopups.pop_front();
        AppInterface::UIManager->ShowValuePackWindow(pack, offerStart);
    }
}

void ValuePackManager::EndExpiredOffers() {
    // Offers without a pack must go first, because the loop below dereferences each pack
    // unchecked.
    if (std::erase_if(InternalState().activePacks, [](const auto& offer) { return !offer.CachedPackReference(); }) > 0)
        NotifyStateChanged();
    // Walks a copy, as `RemoveValuePack` erases from the list itself and would invalidate the
    // iteration.
    for (const ActivePackState& offer : std::vector(ActiveValuePacks())) {
        ValuePackPresentation& pack = *offer.CachedPackReference();
        // An offer begun at 10:00 that lasts two hours is removed by the first check at or after
        // 12:00.
        if (GameTime::Now() >= offer.packOfferStart + pack.OfferDuration())
            RemoveValuePack(pack);
    }
}

void TriggerValuePack::Activate() {
    AppInterface::ValuePackManager->AddValuePack(*pack);
}
