/*
 * Keeps an event's subscribers in a shared list that is copied on write. Dispatch holds on to the
 * list it started with, so a handler that subscribes or unsubscribes makes Edit change a copy.
 * Entries whose owner has died are skipped at once, but erased only when Add finds the list full.
 */
#include "core/object/Event.h"

#include "core/object/Guarded.h"

#include <algorithm>

struct EventBase::Subscriptions {
    struct Entry {
        // An entry that was added without an owner is not orphaned, as its reference was never
        // set.
        bool IsOrphaned() const { return owner.WasSet() && !owner; }

        SubscriptionId id;
        RefBase owner;
        Key key;
        std::shared_ptr<Handler> handler;
    };

    std::vector<Entry> entries;
};

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) {}
EventBase::EventBase(EventBase&&) noexcept = default;
EventBase& EventBase::operator=(EventBase&&) noexcept = default;
EventBase::~EventBase() = default;

// A raise in progress shares the list, so it is copied before it changes.
EventBase::Subscriptions& EventBase::Edit() {
    if (!_subscriptions)
        _subscriptions = std::make_shared<Subscriptions>();
    else if (_subscriptions.use_count() > 1)
        _subscriptions = std::make_shared<Subscriptions>(*_subscriptions);
    return *_subscriptions;
}

SubscriptionId EventBase::Add(const Object* owner, Key key, Handler* handler) {
    static int lastId = 0;
    // Counting starts at 1, so no early id equals SubscriptionId::None, and the counter is shared
    // by all events.
    const auto id = static_cast<SubscriptionId>(++lastId);

    auto& entries = Edit().entries;
    // Sweeping only when the list would have to grow keeps subscribing cheap and the list bounded.
    if (entries.size() == entries.capacity())
        std::erase_if(entries, [](const auto& entry) { return entry.IsOrphaned(); });
    entries.push_back({id, RefBase(owner), key, std::shared_ptr<Handler>(handler)});
    return id;
}

void EventBase::Remove(const Object* owner, Key key) {
    if (!_subscriptions)
        return;
    auto& entries = Edit().entries;
    const auto latest = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) {
        return entry.owner.Target() == owner && entry.key == key;
    });
    // A reverse iterator's base lies one past its element. For a match at index 1, latest.base()
    // is index 2 and the next one's base is index 1.
    if (latest != entries.rend())
        entries.erase(std::next(latest).base());
}

void EventBase::Unsubscribe(const Object* owner) {
    // A null owner must do nothing: it would equal the empty target of unowned entries and remove
    // them.
    if (_subscriptions && owner)
        std::erase_if(Edit().entries, [&](const auto& entry) { return entry.owner.Target() == owner; });
}

void EventBase::Unsubscribe(SubscriptionId id) {
    if (_subscriptions)
        std::erase_if(Edit().entries, [&](const auto& entry) { return entry.id == id; });
}

void EventBase::Clear() {
    _subscriptions.reset();
}

bool EventBase::HasSubscribers() const {
    return _subscriptions &&
           std::ranges::any_of(_subscriptions->entries, [](const auto& entry) { return !entry.IsOrphaned(); });
}

void EventBase::Dispatch(FunctionRef<void(Handler&)> call) const {
    // A handler may destroy the event itself, so nothing of `this` is touched after this line.
    const std::shared_ptr<const Subscriptions> snapshot = _subscriptions;
    if (!snapshot)
        return;
    for (const auto& entry : snapshot->entries) {
        // Checked right before each call, since an earlier handler may have destroyed this owner.
        // A handler unsubscribed during the raise is still called.
        if (!entry.IsOrphaned())
            RunGuarded([&] { call(*entry.handler); }, entry.owner.Target());
    }
}
