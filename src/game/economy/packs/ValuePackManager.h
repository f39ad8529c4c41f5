#pragma once

#include "core/time/DateTime.h"
#include "game/foundation/persistence/PersistedObject.h"

#include <deque>

class ValuePackPresentation;
struct StoreProduct;

/// A running offer.
struct ActivePackState {
    /// Null if the registry no longer has the pack.
    ValuePackPresentation* CachedPackReference() const;

    std::string packName;
    DateTime packOfferStart;
    mutable ValuePackPresentation* cachedPack = nullptr;
};

struct ValuePackManagerState {
    /// Oldest first.
    std::vector<ActivePackState> activePacks;
    /// They move up at the next launch.
    std::deque<std::string> queuedPacks;
    DateTime lastDayOfferCheck;
};

/// Offers value packs for a limited time: at a player level, on a day, or when a scene asks.
class ValuePackManager : public PersistedManager<ValuePackManagerState> {
public:
    void Initialize() override;

    /// The offers that run now, oldest first.
    const std::vector<ActivePackState>& ActiveValuePacks() const { return InternalState().activePacks; }
    /// The zero date if it is not on offer.
    DateTime GetValuePackOfferStart(const ValuePackPresentation& pack) const;

    /// Offers it, or queues it if every place is taken. Does nothing if it is on offer or queued.
    void AddValuePack(ValuePackPresentation& pack);
    void RemoveValuePack(ValuePackPresentation& pack);
    /// Its window opens once no other is in the way.
    void ShowValuePackPopup(ValuePackPresentation& pack, DateTime offerStart);
    void CheckQueuedPacks();

    /// The pack that is sold as that product, on offer or not.
    ValuePackPresentation* TryGetProductValuePack(const StoreProduct& product) const;
    void GrantValuePack(ValuePackPresentation& pack);

    Event<ValuePackPresentation&, DateTime> PackAdded;
    Event<ValuePackPresentation&> PackRemoved;

    /// How many packs may be on offer at once; more wait in a queue.
    int maxOfferedPacks = 3;
    /// Paired by position with the levels, and the next two likewise with days since the first start.
    std::vector<ValuePackPresentation*> levelUnlockedPacks;
    /// The player level at which the pack at the same place in `levelUnlockedPacks` is offered.
    std::vector<int> packsUnlockedAtLevels;
    /// Packs offered once so many days have passed since the first start.
    std::vector<ValuePackPresentation*> dayUnlockedPacks;
    /// The days, counted from the first start, after which the pack at the same place in `dayUnlockedPacks` is offered.
    std::vector<float> packsUnlockedAtDays;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OfferLevelPacks();
    void OfferDayPacks();
    void EndExpiredOffers();
    const ActivePackState* FindOffer(const ValuePackPresentation& pack) const;
    bool HasFreePlace() const;

    bool _checkQueuedPacks = false;
    std::deque<std::pair<ValuePackPresentation*, DateTime>> _queuedPopups;
    int _popupQueuedInFrame = -1;
};

/// A scene action that offers a value pack.
class TriggerValuePack : public Component {
public:
    /// Offers the pack, or queues it; nothing if it is on offer or queued already.
    void Activate();

    /// The pack to offer.
    ValuePackPresentation* pack = nullptr;
};
