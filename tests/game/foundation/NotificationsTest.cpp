/*
 * Tests two ways of telling the player something: banners inside the running game, and
 * notifications handed to the device when the game loses focus. The banner tests schedule through
 * one handle, then move time on until the text shows or goes. The device tests let Reminders fill
 * its queue at each loss of focus and read what reached the platform's list.
 */
#include "SavingTest.h"
#include "engine/ui/UiProbe.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/notifications/NotificationRef.h"
#include "game/foundation/notifications/NotificationsManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class BannerTest : public SavingTest {
protected:
    BannerTest() { AddNotifications(); }

    // Called again after a relaunch, because the fixture's constructor ran just once, for the
    // first launch.
    void AddNotifications() {
        Spawn(R"({ "Canvas": {},
                   "NotificationManager": { "notificationTemplate": "Templates/NotificationBanner", "notificationParent": "@" } })");
        AppInterface::NotificationManager = AppInterface::FindAndInitializeManager<NotificationManager>();
    }

    static QueuedNotification DueIn(std::string text, int seconds) {
        QueuedNotification notification;
        notification.text = std::move(text);
        notification.requiredTime = GameTime::Now().AddSeconds(seconds);
        return notification;
    }
    static const NotificationList& Queued() { return AppInterface::NotificationManager->QueuedNotifications(); }

    NotificationRef handle;
};

TEST_F(BannerTest, ABannerShowsForFiveSecondsWhenDueAndNeverAgain) {
    handle.Schedule(DueIn("Soup is ready!", 600));
    RunFrames(2);
    EXPECT_FALSE(UiProbe::ShowsText("Soup is ready!"));

    AppInterface::VirtualTimeManager->SkipTime(TimeSpan::FromSeconds(600));
    // The two runs straddle the five seconds: the banner is still up at 4.9 and gone at 5.2.
    RunSeconds(4.9f);
    EXPECT_TRUE(UiProbe::ShowsText("Soup is ready!"));
    RunSeconds(0.3f);
    EXPECT_FALSE(UiProbe::ShowsText("Soup is ready!"));

    Saves().DoSave();
    Relaunch();
    AddNotifications();
    RunSeconds(0.5f);
    EXPECT_FALSE(UiProbe::ShowsText("Soup is ready!"));
    // The shown notification is still queued after the restart, so it is not an empty queue that
    // keeps the banner from returning.
    EXPECT_THAT(Queued(), SizeIs(1));
}

TEST_F(BannerTest, AHandleHoldsOneNotificationAndClearingTakesItsBannerAway) {
    handle.Schedule(DueIn("First", 0));
    // The handle is already taken, so First stays on show and the queue stays at one.
    handle.Schedule(DueIn("Second", 0));
    RunSeconds(0.5f);
    EXPECT_TRUE(UiProbe::ShowsText("First"));
    EXPECT_THAT(Queued(), SizeIs(1));

    handle.Clear();
    RunFrames();
    EXPECT_FALSE(UiProbe::ShowsText("First"));
    EXPECT_THAT(Queued(), IsEmpty());

    handle.Schedule(DueIn("Third", 0));
    EXPECT_EQ(Queued().front()->id, 2);
    RunSeconds(6);
    handle.Clear();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_THAT(Queued(), IsEmpty());
}

class Reminders : public NotificationsManager {
public:
    /// Each is named after its delay.
    std::vector<int> delays;

private:
    void OnBackgrounding() override {
        for (const int seconds : delays) {
            LocalNotification notification;
            notification.body = std::to_string(seconds);
            notification.deliveryTime = Platform::Clock().LocalNow().AddSeconds(seconds);
            Queue().Schedule(notification);
        }
        NotificationsManager::OnBackgrounding();
    }
};

using RateLimitTest = EngineTest;

TEST_F(RateLimitTest, PastAndCrowdedNotificationsDoNotReachTheDevice) {
    auto& reminders = SceneObject::Create("Reminders").AddComponent<Reminders>();
    reminders.Init();
    reminders.delays = {310, 0, 130, 10, 609, 700};
    // The bodies are copied before focus returns, because regaining it empties the platform's
    // list.
    const auto handedOver = [&] {
        engine->SetFocused(false);
        std::vector<std::string> bodies;
        for (const LocalNotification& notification : platform.notifications.scheduled)
            bodies.push_back(notification.body);
        engine->SetFocused(true);
        return bodies;
    };

    // In order of time, 0 is already due and is dropped. 130 comes 120 seconds after 10, and 609
    // comes 299 after 310, both too close. 310 and 700 follow the last one kept by 300 and 390.
    EXPECT_THAT(handedOver(), ElementsAre("10", "310", "700"));
    EXPECT_THAT(platform.notifications.scheduled, IsEmpty());

    reminders.ClearRateLimitationRules();
    reminders.AddRateLimitationRule(2, 600);
    // Two are allowed in 600 seconds. 10 and 130 use that up, so 310 and 609 (599 after 10) are
    // dropped, while 700 is 690 after 10 and has just 130 within reach.
    EXPECT_THAT(handedOver(), ElementsAre("10", "130", "700"));
}

TEST_F(RateLimitTest, TheDeviceGetsTheNotificationsBetweenTheTwoNoticesOfLeaving) {
    auto& reminders = SceneObject::Create("Reminders").AddComponent<Reminders>();
    reminders.Init();
    reminders.delays = {10};
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        heard.push_back(what + std::to_string(platform.notifications.scheduled.size()));
    };
    reminders.Backgrounding.SubscribeUnowned([&] { note("leaving "); });
    reminders.Backgrounded.SubscribeUnowned([&] { note("left "); });

    engine->SetFocused(false);
    EXPECT_THAT(heard, ElementsAre("leaving 0", "left 1"));
    engine->SetFocused(true);
    EXPECT_THAT(heard, SizeIs(2)) << "Coming back says nothing.";
}

} // namespace
