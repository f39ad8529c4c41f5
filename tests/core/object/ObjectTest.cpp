/*
 * Checks how references, callbacks and events behave when the objects behind them are destroyed.
 * Listener records what it hears, so the order and number of calls can be compared afterwards. Ref
 * is tested first, then Weak callbacks, then Event, which skips handlers whose owners are gone.
 * The last test covers GameStatic, whose values return to their initial state together through
 * ResetGameStatics.
 */
#include "core/Exception.h"
#include "core/containers/OrderedSet.h"
#include "core/object/Event.h"
#include "core/object/GameStatic.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <optional>

using testing::ElementsAre;

namespace {

// Does not derive from Object, so a Ref to it must still notice the end of the whole object.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual int Greet() const = 0;
};

// IGreeter is the second base, so a pointer to it need not equal the pointer to the Listener.
// Comparing two Refs must allow for that.
struct Listener : Object, IGreeter {
    int Greet() const override { return 7; }
    void Hear(int value) { heard.push_back(value); }
    // Records 0 to stand apart from Hear, and takes no argument, so an event with one must drop
    // it.
    void Nod() { heard.push_back(0); }

    std::vector<int> heard;
};

} // namespace

TEST(Ref, TurnsFalseWithItsTargetButKeepsItsIdentity) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = listener.get();
    const Ref<IGreeter> greeter = static_cast<IGreeter*>(listener.get());
    const OrderedSet<Ref<Listener>> set{ref};
    EXPECT_EQ(greeter->Greet(), 7);
    EXPECT_TRUE(ref == greeter);

    // A live copy with the same contents shows that equality goes by identity.
    const Listener copy = *listener;
    listener.reset();

    EXPECT_FALSE(ref);
    EXPECT_TRUE(greeter == nullptr);
    // Both are null by now, yet still equal because they had the same target. The set below
    // likewise finds the dead reference but no null.
    EXPECT_TRUE(ref == greeter);
    EXPECT_FALSE(ref == &copy);
    EXPECT_TRUE(set.Contains(ref));
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_THAT([&] { ref->Greet(); }, testing::ThrowsMessage<NullReferenceException>(testing::HasSubstr("Listener")));
    EXPECT_THROW(Ref<Listener>()->Greet(), NullReferenceException);
}

TEST(Ref, HoldersAreCountedTheSameBeforeAndAfterDestruction) {
    // The using declarations make MarkDestroyed and Revive callable from the test.
    struct Mortal : Object {
        using Object::MarkDestroyed;
        using Object::Revive;
    } mortal;
    EXPECT_EQ(mortal.HolderCount(), 0);

    std::optional<Ref<Mortal>> held = Ref<Mortal>(&mortal);
    const Ref<Mortal> second = &mortal;
    EXPECT_EQ(mortal.HolderCount(), 2);

    mortal.MarkDestroyed();
    EXPECT_EQ(mortal.HolderCount(), 2);
    // Letting go after the destruction must still lower the count.
    held.reset();
    EXPECT_EQ(mortal.HolderCount(), 1);

    // References from before a revival no longer reach it.
    mortal.Revive();
    // `second` still exists but belongs to the earlier life, so it neither counts nor becomes
    // valid again.
    EXPECT_EQ(mortal.HolderCount(), 0);
    const Ref<Mortal> fresh = &mortal;
    EXPECT_EQ(mortal.HolderCount(), 1);
    EXPECT_FALSE(second);
}

TEST(Ref, AWeakCallbackIsSkippedOnceItsOwnerIsGone) {
    auto listener = std::make_unique<Listener>();
    int calls = 0;
    const Action counted = Weak(listener.get(), [&] { ++calls; });
    const std::function<void(int)> heard = Weak(listener.get(), &Listener::Hear);
    counted();
    heard(3);
    EXPECT_THAT(listener->heard, ElementsAre(3));

    listener.reset();
    counted();
    heard(4);
    EXPECT_EQ(calls, 1);
}

TEST(Event, RemovesOnlyTheHandlerThatIsNamed) {
    Event<int> event;
    Listener first, second;
    event.Subscribe(&first, &Listener::Hear);
    event.Subscribe(&first, &Listener::Nod);
    event.Subscribe(&first, &Listener::Hear);
    event.Subscribe(&second, &Listener::Hear);
    const SubscriptionId lambda = event.Subscribe(&second, [&](int value) { second.Hear(-value); });

    // Of the two Hear handlers of `first` only the later goes. The remaining order is Hear, Nod,
    // which gives 1, 0; removing the earlier would give 0, 1.
    event.Unsubscribe(&first, &Listener::Hear);
    event.Raise(1);
    event.Unsubscribe(lambda);
    event.Unsubscribe(&first);
    event.Raise(2);

    EXPECT_THAT(first.heard, ElementsAre(1, 0));
    EXPECT_THAT(second.heard, ElementsAre(1, -1, 2));
}

TEST(Event, ARaiseWorksOnTheListItBeganWithAndSkipsTheDead) {
    auto event = std::make_unique<Event<int>>();
    Listener unsubscribed, late;
    auto destroyed = std::make_unique<Listener>();
    event->SubscribeUnowned([&](int value) {
        // The nested Raise(2) calls this handler again, and returning here keeps it from
        // recursing.
        if (value != 1)
            return;
        event->Unsubscribe(&unsubscribed);
        event->Subscribe(&late, &Listener::Hear);
        destroyed.reset();
        event->Raise(2);
        // Destroys the event while its own Raise(1) is running; the handlers still due must be
        // reached regardless.
        event.reset();
    });
    event->Subscribe(destroyed.get(), [] { FAIL() << "Its owner is gone."; });
    event->Subscribe(&unsubscribed, &Listener::Hear);

    event->Raise(1);

    // Unsubscribed during the raise, it still hears 1 but not the nested 2. `late` is the reverse.
    EXPECT_THAT(unsubscribed.heard, ElementsAre(1));
    EXPECT_THAT(late.heard, ElementsAre(2));
}

TEST(Event, AHandlerThatThrowsDoesNotStopTheOthers) {
    Event<> event;
    Listener listener;
    event.Subscribe(&listener, [] { throw Exception("Out of eggs"); });
    event.Subscribe(&listener, &Listener::Nod);

    // Announced before the raise, because the exception is logged, with the owner's class, and
    // does not leave Raise.
    ExpectError("Out of eggs [in Listener]");
    event.Raise();

    EXPECT_THAT(listener.heard, ElementsAre(0));
}

TEST(GameStatic, GoesBackToItsFirstValue) {
    GameStatic<int> count{3};
    GameStatic<Event<>> event;
    GameStatic<Ref<Listener>> instance;
    Listener listener;
    count += 2;
    event.Subscribe(&listener, &Listener::Nod);
    instance = &listener;

    // By now the count is 5, the event has a subscriber and the reference a target; all three must
    // be undone.
    ResetGameStatics();

    EXPECT_EQ(count.Get(), 3);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_FALSE(instance);
}
