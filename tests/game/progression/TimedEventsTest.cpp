#include "PastTutorialTest.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/progression/events/TimedEvent.h"
#include "game/progression/events/TimedEventManager.h"

namespace {

TEST(TimedEventPoints, RawAmountsAreRoundedOrLookedUp) {
    TimedEvent event;
    EXPECT_EQ(event.PointsFor(0.5f), 0);
    EXPECT_EQ(event.PointsFor(1.5f), 2);

    event.useTiers = true;
    event.tierInputs = {10, 50, 100};
    event.tiersAndPointValues = {1, 3, 5};
    for (const auto& [raw, points] : {std::pair{0.f, 0}, {7.f, 1}, {10.f, 1}, {11.f, 3}, {500.f, 5}})
        EXPECT_EQ(event.PointsFor(raw), points) << raw;
}

class TimedEventsTest : public PastTutorialTest {
protected:
    TimedEventsTest() {
        AddContent("Events/HarvestFair",
                   R"({ "$type": "TimedEvent", "daysActive": 3, "daysInactive": 1, "progression": { "stages": [
            { "requiredPoints": 50, "normalReward": { "expAmount": 7 }, "vipReward": { "gemsAmount": 1 } },
            { "requiredPoints": 100 } ] } })");
        AddContent("Events/SeasideSupper", R"({ "$type": "TimedEvent", "daysActive": 2, "daysInactive": 2,
                                                "progression": { "stages": [{ "requiredPoints": 1 }] } })");
        player.Start();
        Events().SetUnlocked(true);
    }

    static TimedEventManager& Events() { return *AppInterface::TimedEventManager; }
    static void Add(int points) { Events().AddPoints(points, nullptr, TimedEventType::Debug); }
    void SkipDays(double days) {
        player.SkipSeconds(TimeSpan::FromDays(days).TotalSeconds());
        player.RunFrames(2);
    }
};

TEST_F(TimedEventsTest, TiersFollowThePointsUntilTheActivePhaseEnds) {
    Add(25);
    EXPECT_EQ(Events().CurrentPrizeTierUnlocked(), -1);
    EXPECT_FLOAT_EQ(Events().CurrentTierProgress(), 0.5f);
    Add(-90);
    Add(60);
    EXPECT_EQ(Events().CurrentPrizeTierUnlocked(), 0);
    EXPECT_FLOAT_EQ(Events().CurrentTierProgress(), 0.2f);

    SkipDays(3.5);
    Add(100);
    EXPECT_EQ(Events().CurrentEventPoints(), 60);
    EXPECT_FALSE(Events().CurrentEvent()->Listening());
    EXPECT_TRUE(Events().IsVIPAvailable());
    EXPECT_TRUE(Events().HasUnclaimedRewards());
}

TEST_F(TimedEventsTest, TheRotationSkipsWholeEventsAndKeepsToItsTimetable) {
    const DateTime start = Events().CurrentEventStartTime();
    Add(100);
    Events().SetHasPurchasedVIP(true);
    EXPECT_TRUE(Events().HasCompletedEvent());

    SkipDays(9);
    EXPECT_EQ(Events().CurrentEventIndex(), 0);
    EXPECT_EQ(Events().CurrentEventStartTime(), start.AddDays(8));
    EXPECT_EQ(Events().CurrentEventEndTime(), start.AddDays(12));
    EXPECT_EQ(Events().CurrentEventPoints(), 0);
    EXPECT_FALSE(Events().HasPurchasedVIP());
}

TEST_F(TimedEventsTest, APrizePaysItsExperienceOnceAndTheGoldenOneNeedsThePass) {
    Add(50);
    Events().ClaimReward(0, true);
    Events().ClaimReward(1, false);
    Drive("expect no window CelebrationWindow");

    Events().ClaimReward(0, false);
    Events().ClaimReward(0, false);
    Drive(R"(tap "Hooray!"
             wait 6
             restart
             expect PlayerLevelManager.CurrentExperience 7)");
    EXPECT_FALSE(Events().HasUnclaimedRewards());
    Events().SetHasPurchasedVIP(true);
    EXPECT_TRUE(Events().HasUnclaimedRewards());
}

using TimedEventWindowTest = PastTutorialTest;

TEST_F(TimedEventWindowTest, MergesEarnAPrizeAndTheGoldenTicketOpensAnother) {
    Drive(R"(call TimedEventManager.SetUnlocked true
             merge "Wheat"
             wait until TimedEventManager.CurrentEventPoints > 0
             call TimedEventManager.AddPoints 4 null "Debug"
             tap "Events/Button"
             tap "Normal/Status/Claim"
             wait until text "CONGRATULATIONS!"
             tap "Hooray!"
             expect TimedEventManager.HasUnclaimedRewards false
             call TimedEventManager.HasPurchasedVIP true
             wait 0.5
             expect no text "Golden Ticket"
             tap "Golden/Status/Claim"
             tap "Hooray!"
             restart
             expect CurrencyManager.goldAmount 50
             expect CurrencyManager.gemsAmount 50
             expect TimedEventManager.HasPurchasedVIP true
             expect TimedEventManager.HasUnclaimedRewards false)");
}

} // namespace
