/*
 * Tests small kitchen parts on their own: a walker, a machine that puts out items, and the bonuses
 * a truck gives. The first two are added as components to a chick that is already on the board,
 * and the bonuses are built on the stack.
 */
#include "KitchenTest.h"

#include "game/kitchen/producers/ItemOutputMachine.h"
#include "game/kitchen/trucks/TruckBonuses.h"
#include "game/kitchen/workers/WalkerScript.h"
#include "game/progression/stats/PlayerStatsManager.h"
#include "game/progression/stats/StatModifier.h"

namespace {

using WorkersAndBonusesTest = KitchenTest;

TEST_F(WorkersAndBonusesTest, AWalkerVisitsEachNodeAndLandsOnTheLast) {
    auto& walker = Placed<BaseItemScript>(Chick).Owner().AddComponent<WalkerScript>();
    const Vector3 start = walker.Owner().LocalPosition();
    std::string calls;
    walker.speed = 4;
    walker.OnBetweenWalk = [&] { calls += "turn "; };
    walker.OnFinishWalk = [&] { calls += "finish"; };
    // The end point comes first and the nodes on the way second. One node between start and end
    // gives one turn call before the finish.
    walker.WalkToPoint(start + Vector3(1, 0, 1), {start + Vector3(1, 0, 0)});
    player.RunSeconds(1);
    EXPECT_EQ(calls, "turn finish");
    EXPECT_EQ(walker.Owner().LocalPosition(), start + Vector3(1, 0, 1));
}

TEST_F(WorkersAndBonusesTest, AMachinePutsOutItsItemsInTurnAndLeaves) {
    // Held as a Ref, which turns empty when the machine is destroyed; a plain pointer would dangle
    // at the last check.
    const Ref machine = &Placed<BaseItemScript>(Chick).Owner().AddComponent<ItemOutputMachine>();
    machine->outputItems = {Template(Strawberry), Template(Strawberry)};
    machine->perItemDelay = 1;
    machine->destroyOnFinish = true;
    player.RunSeconds(0.5f);
    // The first item does not wait for the delay: one is out at 0.5 seconds, two at 1.5.
    EXPECT_EQ(CountOnBoard(Strawberry), 1);
    player.RunSeconds(1);
    EXPECT_EQ(CountOnBoard(Strawberry), 2);
    EXPECT_FALSE(machine);
}

TEST_F(WorkersAndBonusesTest, ATruckBonusReplacesThatOfItsFormerLevel) {
    TruckStatBonus bonus;
    bonus.cookSpeedBonus = &Content::Load<StatModifier>("Stats/STATMOD_BerryCakeCookSpeed");
    bonus.scrapStorageBonus = 10;
    for (const int level : {2, 3, 3})
        bonus.Activate(nullptr, level);
    // Each activation replaces the one before and counts once per level: levels 2, 3 and 3 leave 3
    // active, not 8, and 10 storage per level gives 30.
    EXPECT_EQ(bonus.cookSpeedBonus->ActiveCount(), 3);
    EXPECT_EQ(AppInterface::PlayerStatsManager->ScrapsStorageBonus(), 30);
}

TEST_F(WorkersAndBonusesTest, TruckBonusLabelsComeOneAfterAnother) {
    TruckStatBonus bonus;
    bonus.bonusExpPercent = 5;
    bonus.bonusGoldPercent = 12.5f;
    bonus.cookSpeedBonus = &Content::Load<StatModifier>("Stats/STATMOD_BerryCakeCookSpeed");
    bonus.SpawnEffectLabels(Oven().BaseItem()->GetPosition());
    // Each label is checked together with the absence of the next: experience shows by 1 second,
    // tips by 1.75 and cook speed by 2.5. The percentage keeps its fraction only where it has one,
    // as in 5 and 12.5.
    Drive("wait 0.5\nexpect no text \"XP REWARDS\"\nwait 0.5\nexpect text \"+5% XP REWARDS!\"\n"
          "expect no text \"TIP AMOUNT\"\nwait 0.75\nexpect text \"+12.5% TIP AMOUNT!\"\n"
          "expect no text \"COOK SPEED\"\nwait 0.75\nexpect text \"+25% COOK SPEED!\"");
}

} // namespace
