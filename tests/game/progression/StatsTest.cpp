/*
 * A small set of stats and modifiers is defined as content, changed in memory and read back
 * through the stack that combines them. The stack starts from the base stat and applies its
 * modifiers in list order, so a change to either shows in its value. Tests of saving write the
 * save, relaunch, and fetch the objects again. The statistics manager must then be added anew as
 * well, since it belongs to the session that ended.
 */
#include "../foundation/SavingTest.h"
#include "game/progression/stats/ModifierStackStat.h"
#include "game/progression/stats/MutableValueStat.h"
#include "game/progression/stats/PlayerStatsManager.h"
#include "game/progression/stats/SetModelFromStat.h"
#include "game/progression/stats/StatModifier.h"
#include "game/progression/stats/StatUpgradeChain.h"

namespace {

using Operation = StatModifier::MathOperation;

class StatsTest : public SavingTest {
protected:
    // The stack begins as 10 + 5 = 15, because the doubling modifier is not active by default. The
    // null between the two modifiers is deliberate: the stack has to pass over an empty entry.
    StatsTest() {
        AddContent("STATMOD_Add",
                   R"({ "$type": "StatModifier", "value": { "constValue": 5 }, "defaultActive": true })");
        AddContent("STATMOD_Double",
                   R"({ "$type": "StatModifier", "value": { "constValue": 2 }, "operation": "Multiply" })");
        AddContent("STAT_Stack", R"({ "$type": "ModifierStackStat", "displayName": "Speed",
            "baseValue": { "isStat": true, "statValue": "STAT_Base" }, "modifiers": ["STATMOD_Add", null, "STATMOD_Double"] })");
        AddContent("STAT_Base", R"({ "$type": "MutableValueStat", "defaultValue": 10 })");
    }

    // These ask `Content` at each use, so they also reach the right objects after a relaunch.
    static ModifierStackStat& Stack() { return Content::Load<ModifierStackStat>("STAT_Stack"); }
    static MutableValueStat& Base() { return Content::Load<MutableValueStat>("STAT_Base"); }
    static StatModifier& Doubler() { return Content::Load<StatModifier>("STATMOD_Double"); }

    // The manager counts fed customers in the stack's own base stat and uses the doubling modifier
    // as its speed boost, so its effects can be read from the same content.
    PlayerStatsManager& AddStatistics() {
        return *AddManager<PlayerStatsManager>(
            R"({ "customersFedStat": "STAT_Base", "speedBoostStats": ["STATMOD_Double"],
                                                    "customerRareRewardIncrease": { "constValue": 0.02 } })");
    }
    // Saving comes first, since the relaunched game can know only what was written.
    void SaveAndRelaunch() {
        Saves().DoSave();
        Relaunch();
    }
};

// The modifier's value is 2 and the input 16. Adding with a count of 3 gives 16 + 3 × 2 = 22 when
// repeated and 18 when not. Multiplying three times gives 16 × 8 = 128. A count of 0 leaves 16 as
// it is, even for a modifier that does not repeat.
TEST_F(StatsTest, ModifiersApplyOnceOrForEachCount) {
    const struct {
        Operation operation;
        bool repeats;
        int count;
        float expected;
    } cases[] = {{Operation::Add, true, 3, 22},      {Operation::Add, false, 3, 18},
                 {Operation::Subtract, true, 2, 12}, {Operation::Multiply, true, 3, 128},
                 {Operation::Divide, true, 2, 4},    {Operation::Multiply, false, 0, 16}};
    for (const auto& [operation, repeats, count, expected] : cases) {
        Doubler().operation = operation;
        Doubler().repeatByActiveCount = repeats;
        Doubler().SetActiveCount(count);
        EXPECT_EQ(Doubler().Modify(16), expected);
    }
}

TEST_F(StatsTest, AStackFoldsInOrderAndAnnouncesChangedCountsOnly) {
    EXPECT_EQ(Stack().Value(), 15);
    int changes = 0;
    Stack().ValueChanged.SubscribeUnowned([&] { ++changes; });

    Doubler().SetActiveCount(1);
    // The same count again must not be announced, which the single change expected below confirms.
    Doubler().SetActiveCount(1);
    EXPECT_EQ(Stack().Value(), 30);
    Base().SetMutableValue(20);
    // (20 + 5) × 2 = 50. Reversing the order would give 45. The new base value is picked up on
    // reading but raises no `ValueChanged` on the stack.
    EXPECT_EQ(Stack().Value(), 50);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Doubler().ModifierString(), "x2 Speed");

    // Has to be announced before the call that reports it. The negative count then acts as 0,
    // which leaves 20 + 5 = 25.
    ExpectError("Invalid active count -4 sent to stat modifier.");
    Doubler().SetActiveCount(-4);
    EXPECT_EQ(Stack().Value(), 25);
}

// All three saved values differ from their defaults: (1.5 + 0) × 2 = 3. The saved count of 0 must
// win over `defaultActive`, or the sum would be 13.
TEST_F(StatsTest, SavedValuesHoldOverTheDefaults) {
    Content::Load<StatModifier>("STATMOD_Add").SetActiveCount(0);
    Doubler().SetActiveCount(1);
    Base().SetMutableValue(1.5f);
    SaveAndRelaunch();
    EXPECT_EQ(Stack().Value(), 3);
}

TEST_F(StatsTest, AnUpgradeRaisesTheModifierAndChangesTheModel) {
    AddContent("Chain",
               R"({ "$type": "StatUpgradeChain", "backingStat": "STAT_Base", "upgradedModifier": "STATMOD_Double",
                             "costs": [{ "costs": [{ "currencyCost": 7 }] }, { "costs": [{ "currencyCost": 9 }] }] })");
    // The stat would otherwise start at its default of 10, past the two costs of the chain.
    Base().SetMutableValue(0);
    auto& chain = Content::Load<StatUpgradeChain>("Chain");
    chain.Initialize();
    auto& view = Spawn<SetModelFromStat>(R"({ "/Hut": {}, "/Barn": {},
        "SetModelFromStat": { "stat": { "isStat": true, "statValue": "STAT_Base" }, "models": ["@Hut", "@Barn"] } })");
    RunFrames();
    EXPECT_FALSE(view.models[1]->IsActiveSelf());

    // The first upgrade moves the current cost from 7 to 9 and the second uses up the list, after
    // which the cost is empty. The modifier's count follows to 2, and the view switches to the
    // last model without another frame.
    chain.DoUpgrade(false);
    EXPECT_EQ(chain.CurrentCost().MainCost().currencyCost, 9);
    chain.DoUpgrade(false);
    EXPECT_TRUE(chain.CurrentCost().costs.empty());
    EXPECT_EQ(Doubler().ActiveCount(), 2);
    EXPECT_FALSE(view.models[0]->IsActiveSelf());
    EXPECT_TRUE(view.models[1]->IsActiveSelf());
}

// The tallies are changed in a record that came from a save, then saved again, to show that
// loading leaves the record connected to later saves.
TEST_F(StatsTest, TalliesOfALoadedRecordReachTheNextSave) {
    AddStatistics().SetCustomersFedSinceLastRareReward(4);
    SaveAndRelaunch();
    PlayerStatsManager& loaded = AddStatistics();
    for (const int customer : {10, 10, 11})
        loaded.FedCustomerItem(customer, 5);
    SaveAndRelaunch();

    const PlayerStatsManager& stats = AddStatistics();
    EXPECT_EQ(stats.GetCustomersFedItem(5), 3);
    EXPECT_EQ(stats.GetTimesCustomerFedItem(10, 5), 2);
    EXPECT_EQ(stats.GetTimesCustomerFedItem(12, 5), 0);
    // The default of 10 plus three feedings.
    EXPECT_EQ(stats.CustomersFed()->IntValue(), 13);
    // 0.1 + 4 × 0.02 = 0.18, given as a percentage. The 4 was set before the first save, and the
    // three feedings did not raise it.
    EXPECT_FLOAT_EQ(stats.PercentChanceForCustomerRareReward(StatRef::WithConst(0.1f)), 18);
}

// Buying again after three days gives a full seven days, not the four remaining plus seven. The
// modifier's count stays at 1 after two purchases, so the effect does not double up.
TEST_F(StatsTest, ASecondBoostRestartsThePeriodAndItEndsWhileTheGameIsClosed) {
    PlayerStatsManager& stats = AddStatistics();
    stats.ActivateSpeedBoost();
    platform.clock.Advance(TimeSpan::FromDays(3));
    stats.ActivateSpeedBoost();
    EXPECT_EQ(stats.SpeedBoostTimeRemaining(), TimeSpan::FromDays(7));
    EXPECT_EQ(stats.TimesPurchasedSpeedBoost(), 2);
    SaveAndRelaunch();
    // Read before any manager is added, so the count comes from the modifier's own saved state.
    EXPECT_EQ(Doubler().ActiveCount(), 1);

    // The period runs out while no manager exists. The new one has to notice this and switch the
    // modifier off.
    platform.clock.Advance(TimeSpan::FromDays(7.1));
    const PlayerStatsManager& later = AddStatistics();
    RunFrames();
    EXPECT_FALSE(later.SpeedBoostActive());
    EXPECT_EQ(Doubler().ActiveCount(), 0);
}

// No frame runs after the call, so the modifier must be off when it returns. The relaunch shows
// that the ending was saved too.
TEST_F(StatsTest, EndingTheBoostAtOnceSwitchesItsModifiersOff) {
    PlayerStatsManager& stats = AddStatistics();
    stats.ActivateSpeedBoost();
    ASSERT_EQ(Doubler().ActiveCount(), 1);
    stats.DeactivateSpeedBoost();
    EXPECT_FALSE(stats.SpeedBoostActive());
    EXPECT_EQ(stats.SpeedBoostTimeRemaining(), TimeSpan::Zero);
    EXPECT_EQ(Doubler().ActiveCount(), 0);
    SaveAndRelaunch();
    EXPECT_FALSE(AddStatistics().SpeedBoostActive());
}

} // namespace
