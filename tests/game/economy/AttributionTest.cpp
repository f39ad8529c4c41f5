#include "EconomyTest.h"
#include "game/economy/attribution/ATTManager.h"
#include "game/economy/attribution/ConversionValueProviders.h"
#include "game/foundation/startup/SessionManager.h"

namespace {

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

    DateTime start = Platform::Clock().UtcNow();
    int cents = 0;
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

    ExpectError("Unable to match conversion bucket for revenue 150.");
    ExpectError("Current conversion value (40) is less than previous (42)");
    memory.cents = 150;
    EXPECT_FALSE(provider.ShouldSendConversionEvent());

    platform.clock.Advance(TimeSpan::FromHours(35));
    EXPECT_EQ(provider.CurrentRetentionBucket(), 7);
    EXPECT_EQ(BasicConversionValueProvider(memory).CurrentConversionValue(), 8);
}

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

TEST_F(AttributionTest, AndroidAsksNothingAndSendsNoValues) {
    Play();
    EXPECT_TRUE(AppInterface::ATTManager->CanTrack());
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
    EXPECT_THAT(Told("conversionValue"), testing::ElementsAre(0, 2));
}

} // namespace
