#include "EconomyTest.h"
#include "game/economy/attribution/ATTManager.h"
#include "game/economy/attribution/ConversionValueProviders.h"
#include "game/foundation/startup/SessionManager.h"

namespace {

// Includes its min and by default excludes its max, so Between(0, 5) meets From(5) without
// overlap. The second member of a bound marks it ignored, the third inclusive.
RevenueBucket Between(int min, int max, bool includesMax = false) {
    return {{min, false, true}, {max, false, includesMax}};
}

RevenueBucket From(int min) {
    return {{min, false, true}, {0, true, false}};
}

template <class Persistence, class Time>
struct Memory : Persistence {
    Time FirstSessionStartTime() const override { return Time(start); }
    int TotalRevenueInCents() const override { return cents; }
    int LastConversionValueSent() const override { return lastSent; }
    void SetLastConversionValueSent(int value) override { lastSent = value; }

    // Read from the platform clock on construction, so a TestPlatform must already be in place.
    DateTime start = Platform::Clock().UtcNow();
    int cents = 0;
    // Nothing sent yet; -1 lies below 0, so even 0 counts as a rise.
    int lastSent = -1;
};

TEST(RevenueBucket, FaultyListsAreRefused) {
    const std::pair<std::vector<RevenueBucket>, const char*> cases[] = {
        {{From(1)}, "First revenue bucket must have inclusive min of 0"},
        {{Between(0, 5)}, "Last revenue bucket must have an ignored max"},
        {{Between(0, 0), From(5)}, "Revenue bucket at index 0 is invalid: Min is greater than max"},
        {{Between(0, 5, true), From(5)}, "Invalid revenue buckets 0-1: Both first max and second min are inclusive"},
        {{Between(0, 5), From(4)}, "Invalid revenue buckets 0-1: First max is greater than second min"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { RevenueBucket::ValidateBuckets(entry.first); },
                    testing::ThrowsMessage<ArgumentException>(testing::StrEq(entry.second)));
}

// At 65 hours retention is 5, and 200 cents fall into bucket 2, so the value is 5 * 8 + 2 = 42:
// three bits of retention above three of revenue.
TEST(ConversionValues, TheBasicProviderPacksRetentionAboveRevenue) {
    TestPlatform platform;
    Memory<IBasicConversionValueProviderPersistence, DateTimeOffset> memory;
    BasicConversionValueConfig config;
    config.IsTrackingRevenue = true;
    config.RevenueBuckets = {Between(0, 1), Between(1, 100), From(200)};
    BasicConversionValueProvider provider(config, memory);

    platform.clock.Advance(TimeSpan::FromHours(65));
    memory.cents = 200;
    EXPECT_EQ(provider.CurrentConversionValue(), 42);
    EXPECT_EQ(provider.CurrentRevenueBucket(), 2);
    provider.DidSendConversionEvent({}, 42);

    // 150 lies in the hole between the last two buckets. Revenue then counts as 0, which makes 5 *
    // 8 + 0 = 40, and a value below the stored 42 is not sent.
    ExpectError("Unable to match conversion bucket for revenue 150.");
    ExpectError("Current conversion value (40) is less than previous (42)");
    memory.cents = 150;
    EXPECT_FALSE(provider.ShouldSendConversionEvent());

    // Now 100 hours old. Retention stops at 7, the most three bits hold, but a provider without
    // revenue tracking has the whole value for it and reaches 8.
    platform.clock.Advance(TimeSpan::FromHours(35));
    EXPECT_EQ(provider.CurrentRetentionBucket(), 7);
    EXPECT_EQ(BasicConversionValueProvider(memory).CurrentConversionValue(), 8);
}

// Positions count from the highest of the six bits: 5 (101) written to positions 0 up to 3 of
// 000111 gives 101111.
TEST(ConversionValues, BitRangesOutsideSixBitsOrTooSmallForTheValueGiveZero) {
    using Basic = BasicConversionValueProvider;
    EXPECT_EQ(Basic::SetBits(0b000111, 5, 0, 3), 0b101111);
    EXPECT_EQ(Basic::GetBits(0b101111, 0, 3), 5);
    EXPECT_EQ(Basic::GetBits(0b101111, 3, 6), 7);
    EXPECT_EQ(Basic::CreateOffMask(0), 0);

    // The last case fails because 8 needs four bits where three are offered. A refused write gives
    // 0, not the unchanged 111000.
    const struct {
        int start, exclusiveEnd, value;
        const char* error;
    } faulty[] = {
        {3, 3, 1, "Requested bits range is invalid: [3-3]"},
        {-1, 2, 1, "Requested bits range is invalid: [-1-2]"},
        {4, 7, 1, "Requested bits range is invalid: [4-7]"},
        {3, 6, 8, "Cannot set 3 bits to value greater than 7"},
    };
    for (const auto& [start, exclusiveEnd, value, error] : faulty) {
        ExpectError(error);
        EXPECT_EQ(Basic::SetBits(0b111000, value, start, exclusiveEnd), 0) << error;
    }
    ExpectError("Requested bits range is invalid: [6-5]");
    EXPECT_EQ(Basic::GetBits(0b111111, 6, 5), 0);
}

// Both providers are told of the same 42. One splits it into 5 and 2, the other takes all of it as
// retention and gives -1 for revenue. The parts come from that value, as the clock has not moved
// and cents is 0.
TEST(ConversionValues, EachProviderAnnouncesTheValueItSent) {
    TestPlatform platform;
    Memory<IBasicConversionValueProviderPersistence, DateTimeOffset> memory;
    BasicConversionValueConfig tracking;
    tracking.IsTrackingRevenue = true;
    BasicConversionValueProvider withRevenue(tracking, memory);
    BasicConversionValueProvider withoutRevenue(memory);
    std::vector<std::tuple<int, int, int>> told;
    for (BasicConversionValueProvider* provider : {&withRevenue, &withoutRevenue}) {
        provider->SentConversionEvent.SubscribeUnowned(
            [&](int value, int retention, int revenue) { told.emplace_back(value, retention, revenue); });
        provider->DidSendConversionEvent({}, 42);
    }
    EXPECT_THAT(told, testing::ElementsAre(std::tuple(42, 5, 2), std::tuple(42, 42, -1)));
    EXPECT_EQ(memory.lastSent, 42);

    struct : IRevenueConversionValueProviderPersistence {
        int TotalRevenueInCents() const override { return cents; }
        int LastConversionValueSent() const override { return lastSent; }
        void SetLastConversionValueSent(int value) override { lastSent = value; }
        int cents = 0;
        int lastSent = -1;
    } spending;
    RevenueConversionValueConfig config;
    config.RevenueBuckets = {Between(0, 100), From(100)};
    RevenueConversionValueProvider provider(config, spending);
    std::vector<int> sent;
    provider.SentConversionEvent.SubscribeUnowned([&](int value) { sent.push_back(value); });
    // The value is the index of the bucket, and 100 cents already belong to the second because the
    // first excludes its max.
    spending.cents = 99;
    EXPECT_EQ(provider.CurrentConversionValue(), 0);
    spending.cents = 100;
    EXPECT_EQ(provider.CurrentConversionValue(), 1);
    EXPECT_TRUE(provider.ShouldSendConversionEvent());
    provider.DidSendConversionEvent({}, 1);
    EXPECT_FALSE(provider.ShouldSendConversionEvent());
    EXPECT_EQ(spending.lastSent, 1);
    EXPECT_EQ(RevenueConversionValueProvider(spending).CurrentConversionValue(), 0);

    Memory<IPrototypeConversionValueProviderPersistence, DateTime> early;
    PrototypeConversionValueProvider prototype(early);
    prototype.SentConversionEvent.SubscribeUnowned([&](int value) { sent.push_back(value); });
    EXPECT_TRUE(prototype.ShouldSendConversionEvent());
    prototype.DidSendConversionEvent({}, 5);
    EXPECT_FALSE(prototype.ShouldSendConversionEvent());
    EXPECT_EQ(early.lastSent, 5);
    EXPECT_THAT(sent, testing::ElementsAre(1, 5));
}

// An age before the first session gives 0, and without spending 99 hours give 23. With a cent
// spent, 50 hours lead to 25, the value stored as last sent.
TEST(ConversionValues, ThePrototypeProviderStopsAtTheEndOfItsWindows) {
    TestPlatform platform;
    Memory<IPrototypeConversionValueProviderPersistence, DateTime> memory;
    memory.lastSent = 25;
    const PrototypeConversionValueProvider provider(memory);

    for (const auto& [hours, cents, value] : {std::tuple{3, 0, 1}, {99, 0, 23}, {-5, 0, 0}, {30, 1, 26}, {50, 1, 25}}) {
        platform.clock.SetUtcNow(memory.start.AddHours(hours));
        memory.cents = cents;
        EXPECT_EQ(provider.CurrentConversionValue(), value) << hours;
    }
}

class AttributionTest : public EconomyTest {
protected:
    /// A player who is not announced yet answers the prompt, spends, and comes back.
    void Play() {
        // The answer must be waiting before the prompt is requested. The pauses let the game
        // notice each change before the next, and the restart shows whether a value is sent twice.
        Outside().advertising.promptAnswer = ATTStatus::Denied;
        player.Start();
        AppInterface::SessionManager->SetHasLoggedUser(false);
        AppInterface::ATTManager->RequestAuthorization();
        player.RunSeconds(1.1f);
        Wallet().SetTotalCentsSpent(500);
        player.RunSeconds(1.1f);
        player.Restart();
        player.RunSeconds(1.1f);
    }
    std::vector<Json> Told(const char* key) {
        std::vector<Json> values;
        for (const Json& record : Outside().advertising.Records()) {
            if (record.contains(key))
                values.push_back(record[key]);
        }
        return values;
    }
};

// The waiting answer is Denied, yet tracking is authorized, so the prompt plays no part here.
TEST_F(AttributionTest, AndroidAsksNothingAndSendsNoValues) {
    Play();
    EXPECT_TRUE(AppInterface::ATTManager->CanTrack());
    EXPECT_EQ(AppInterface::ATTManager->GetAuthorizationStatus(), ATTStatus::Authorized);
    EXPECT_EQ(LastEvent("att_authorization_status"), "none");
    EXPECT_THAT(Told("conversionValue"), testing::IsEmpty());
    EXPECT_THAT(Told("attribution"), testing::ElementsAre("production", "production"));
    // The app secret comes from the attribution settings.
    EXPECT_THAT(Told("secretId"), testing::ElementsAre(1, 1));
}

TEST_F(AttributionTest, IosAsksAndSendsEachRiseOnce) {
    player.platform.device.facts.platform = RuntimePlatform::IOS;
    player.platform.device.facts.model = "iPhone14,2";
    Play();
    EXPECT_FALSE(AppInterface::ATTManager->CanTrack());
    EXPECT_EQ(LastEvent("att_authorization_status"), R"({"authorizationStatus":"Denied"})");
    EXPECT_EQ(Collected("new_user_data").at(0)["dev_name"], "iPhone");
    // 0 comes before the spending, 2 after the 500 cents, and the restart adds no second 2.
    EXPECT_THAT(Told("conversionValue"), testing::ElementsAre(0, 2));
}

} // namespace
