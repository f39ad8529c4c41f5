/*
 * Checks how energy refills with time: one unit per interval while below the maximum, also for
 * time spent away from the game. The fixture rewrites the economy content before a test starts the
 * player, so the numbers below rest on 80 and five minutes.
 */
#include "EconomyTest.h"

#include "core/text/Strings.h"

namespace {

/// The meter of these examples holds 80 and gains one every five minutes, however the sample game is tuned.
class EnergyTest : public EconomyTest {
protected:
    EnergyTest() {
        const std::string tuned = R"("maxEnergy": { "constValue": 50 }, "energyGainHMS": [0, 3, 0])";
        const std::string economy = player.game.Files().Read("Managers/Economy");
        // Replacing a text that is not there would change nothing without a word, so a missing
        // match stops the test here.
        if (!Strings::Contains(economy, tuned))
            throw std::logic_error("the energy of Managers/Economy is written otherwise now");
        AddContent(
            "Managers/Economy",
            Strings::Replace(economy, tuned, R"("maxEnergy": { "constValue": 80 }, "energyGainHMS": [0, 5, 0])"));
    }
};

TEST_F(EnergyTest, TimeAwayIsCaughtUpAsFarAsTheMaximum) {
    player.Start();
    EXPECT_EQ(Energy().CurrentEnergy(), 80);
    Energy().ConsumeEnergy(30);

    player.game.Quit();
    // 61 minutes hold twelve full intervals, so 50 becomes 62; a whole day then stops at 80.
    player.platform.clock.Advance(TimeSpan::FromMinutes(61));
    player.Start();
    EXPECT_EQ(Energy().CurrentEnergy(), 62);

    player.SkipSeconds(86400);
    EXPECT_EQ(Energy().CurrentEnergy(), 80);
}

TEST_F(EnergyTest, TheIntervalStartsOnlyBelowTheMaximum) {
    player.Start();
    Energy().AddEnergy(5);
    player.SkipSeconds(1000);
    EXPECT_EQ(Energy().CurrentEnergy(), 85);
    EXPECT_EQ(Energy().TimeUntilFull(), TimeSpan::Zero);

    std::vector<std::pair<int, int>> changes;
    const SubscriptionId listening =
        Energy().EnergyChanged.SubscribeUnowned([&](int before, int after) { changes.emplace_back(before, after); });
    // 85 - 15 leaves 70, ten gains short of 80, hence 50 minutes. The time spent above the maximum
    // does not count: 299 seconds bring nothing.
    Energy().ConsumeEnergy(15);
    EXPECT_NEAR(Energy().TimeUntilFull().TotalMinutes(), 50, 0.001);
    player.SkipSeconds(299);
    EXPECT_EQ(Energy().CurrentEnergy(), 70);
    player.SkipSeconds(2);
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(85, 70), std::pair(70, 71)));
    Energy().EnergyChanged.Unsubscribe(listening);
}

TEST_F(EnergyTest, TheCountdownFollowsTheSpeed) {
    player.Start();
    // Speed divides the 300 seconds: 300 / (300 / 3723.5) is 3723.5 seconds, or 1:02:03 with half
    // a second to spare for the frames that run. At 1000 the interval is 0.3 seconds and the text
    // is empty.
    const std::pair<float, const char*> cases[] = {{300 / 3723.5f, "1:02:03"}, {300 / 245.5f, "0:04:05"}, {1000, ""}};
    for (const auto& [speed, text] : cases) {
        Energy().energyGainSpeed = StatRef::WithConst(speed);
        player.RunFrames();
        EXPECT_EQ(Energy().GetFormattedTimeRemaining(), text);
    }

    Energy().energyGainSpeed = StatRef::Zero();
    player.RunFrames();
    // Energy may fall below zero, and at zero speed a day adds nothing.
    Energy().ConsumeEnergy(100);
    player.SkipSeconds(86400);
    EXPECT_EQ(Energy().CurrentEnergy(), -20);
}

TEST_F(EnergyTest, TheTestersShortcutBringsTheNextGainForward) {
    player.Start();
    Energy().ConsumeEnergy(2);
    player.RunFrames();
    EXPECT_EQ(Energy().SecondsPerEnergyGain(), 300);
    EXPECT_EQ(Energy().ActualMaxEnergy(), 80);

    Energy().DEBUG_AddTimeToEnergyGain(300);
    player.RunFrames();
    EXPECT_EQ(Energy().CurrentEnergy(), 79);
    EXPECT_EQ(Energy().GetFormattedTimeRemaining(), "0:04:59");

    // 300 / 0.7 is 428.57, cut to whole seconds.
    Energy().energyGainSpeed = StatRef::WithConst(0.7f);
    EXPECT_EQ(Energy().SecondsPerEnergyGain(), 428);
}

} // namespace
