#include "platform/NotificationQueue.h"
#include "platform/desktop/DesktopNotifications.h"
#include "support/TestPlatform.h"

#include <future>
#include <gmock/gmock.h>

TEST(Platform, AnInnerScopeReplacesOnlyWhatItGives) {
    TestPlatform platform;
    {
        const PlatformServices inner({.clock = std::make_shared<ManualClock>()});
        EXPECT_NE(&Platform::Clock(), &platform.clock);
        EXPECT_EQ(&Platform::Files(), &platform.files);
    }
    EXPECT_EQ(&Platform::Clock(), &platform.clock);
}

TEST(Random, StaysWithinItsRanges) {
    TestPlatform platform;
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(Random::Range(-1, 2));
        EXPECT_LE(glm::length(Random::InsideUnitSphere()), 1.0001f);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);

    platform.random.QueueBits({UINT32_MAX, UINT32_MAX});
    EXPECT_EQ(Random::Value(), 1);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
}

TEST(Random, DecorationDrawsFromAStreamOfItsOwnThatTheSeedReplays) {
    const auto decorations = [](uint64_t seed, int draws) {
        TestPlatform platform({}, seed);
        std::vector<float> drawn;
        for (int draw = 0; draw < draws; ++draw)
            drawn.push_back(CosmeticRandom::Range(-80.0f, 80.0f));
        return std::pair(drawn, Random::UInt32());
    };
    const auto [few, gameAfterFew] = decorations(7, 3);
    const auto [many, gameAfterMany] = decorations(7, 40);
    EXPECT_EQ(gameAfterFew, SeededRandom(7).NextBits());
    EXPECT_EQ(gameAfterMany, gameAfterFew);
    EXPECT_EQ(std::vector(many.begin(), many.begin() + 3), few);
    EXPECT_NE(decorations(8, 3).first, few);
}

TEST(NotificationQueue, HandsOverOnceAndTakesBack) {
    TestPlatform platform;
    NotificationQueue queue;
    queue.Initialize({.id = "general"});
    queue.Schedule({.body = "later", .deliveryTime = platform.clock.LocalNow().AddHours(2)});
    queue.Schedule({.body = "sooner", .deliveryTime = platform.clock.LocalNow().AddHours(1)});
    queue.OnFocusLost();
    EXPECT_EQ(platform.notifications.scheduled.at(1).body, "later");
    EXPECT_EQ(platform.notifications.scheduled.at(1).channelId, "general");

    queue.OnFocusGained();
    queue.OnFocusLost();
    EXPECT_TRUE(platform.notifications.scheduled.empty());
}

TEST(DesktopNotifications, ShowsOnlyWhatIsDueInLocalTime) {
    const auto clock = std::make_shared<ManualClock>();
    clock->SetUtcOffset(TimeSpan::FromHours(9));
    std::promise<std::string> shown;
    DesktopNotifications device(clock, [&](const LocalNotification& due) { shown.set_value(due.body); });
    device.Schedule({.body = "cancelled", .deliveryTime = clock->LocalNow().AddMinutes(1)});
    device.CancelAll();
    clock->AdvanceSeconds(120);
    device.Schedule({.body = "later", .deliveryTime = clock->LocalNow().AddMinutes(1)});
    device.Schedule({.body = "now", .deliveryTime = clock->LocalNow()});

    std::future<std::string> body = shown.get_future();
    ASSERT_EQ(body.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(body.get(), "now");
}
