/*
 * Follows producers through ripening, collecting, running out and being removed, and checks that
 * no charge is lost or paid twice. SetUp adds a bush with limited charges before the game starts,
 * while other tests use the berry patch and the wishing well as they stand. Time is moved with
 * Skip, or a cycle is finished with CompleteNow. Where the board may be full, harvests are counted
 * on the board and in the overflow bubble together.
 */
#include "KitchenTest.h"

#include "engine/audio/AudioSource.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/kitchen/producers/Harvestable.h"
#include "game/menus/sound/SoundManager.h"

namespace {

class HarvestableTest : public KitchenTest {
protected:
    void SetUp() override {
        // Home's wild bush, made good for three pickings and no more.
        AddContent("ItemPrefabs/Producers/WildBush", R"({
          "extends": "Templates/Producer",
          "BaseItemScript": { "uniqueId": 306, "displayName": "Wild Bush" },
          "BaseItemRendererScript": { "iconSprite": "🌳" },
          "Harvestable": { "tapItemProduction": "ItemPrefabs/Produce/Blueberries", "productionTimeHMS": [0, 0, 45],
            "maxCharges": 2, "initialCharges": 0, "chargesPerProductionCycle": 2,
            "hasLimitedCharges": true, "totalChargesLimit": 6,
            "maxChargesFinishedEffectPrefab": "Effects/Poof", "maxChargesFinishedEffectDelaySeconds": 0.4 },
          "/Model/Body": { "MeshRenderer": { "mesh": "Meshes/WildBush" } }
        })");
        // Starts the game, so the bush has to be in the content by now. At two charges a cycle,
        // its limit of 6 is used up after three pickings.
        KitchenTest::SetUp();
    }

    static Harvestable& Patch() { return Placed<Harvestable>(BerryPatch); }

    static std::vector<const AudioClip*> SoundsPlaying() {
        std::vector<const AudioClip*> clips;
        for (const AudioSource* source : AppInterface::SoundManager->AudioListener->GetComponents<AudioSource>())
            clips.push_back(source->clip);
        return clips;
    }
};

TEST_F(HarvestableTest, CatchesUpToItsMaximumAndThenWaits) {
    Patch().TryToCollect();
    EXPECT_FALSE(Patch().TryToCollect());
    // The first collection left nothing ready. One cycle brings two charges, and the hour after it
    // stops at the maximum of four, with the timer standing at its full length.
    Skip(21);
    EXPECT_EQ(Patch().ChargesReadyToCollect(), 2);
    Skip(3600);
    EXPECT_EQ(Patch().ChargesReadyToCollect(), 4);
    EXPECT_EQ(Patch().TimeRemaining(), Patch().TotalTime());
}

TEST_F(HarvestableTest, FinishingEarlyCollectsOneCycle) {
    Patch().TryToCollect();
    Patch().CompleteNow();
    // Four come from the first collection and two from the cycle finished early.
    EXPECT_EQ(CountOnBoard(Strawberry), 4 + 2);
}

TEST_F(HarvestableTest, AFullBoardLosesNothing) {
    // One free cell takes one of the four ripe strawberries, and the other three stay on the patch
    // as charges.
    FillBoard(1);
    int harvests = 0;
    const SubscriptionId counting = Harvestable::Harvested.SubscribeUnowned([&] { ++harvests; });
    EXPECT_TRUE(Patch().TryToCollect());
    EXPECT_THAT(SoundsPlaying(), testing::Contains(AppInterface::SoundManager->Collect));
    // Lets the harvest sound run out, so that its absence below says something about the refusal.
    player.RunSeconds(3);
    EXPECT_TRUE(Patch().TryToCollect());
    // Harvested is static and the handler refers to a local variable, so it must not stay
    // subscribed after the test.
    Harvestable::Harvested.Unsubscribe(counting);
    EXPECT_EQ(harvests, 1);
    EXPECT_EQ(Patch().ChargesReadyToCollect(), 3);
    // The refusal is heard and read, and does not sound like a harvest.
    EXPECT_THAT(SoundsPlaying(), testing::AllOf(testing::Contains(AppInterface::SoundManager->Tap1),
                                                testing::Not(testing::Contains(AppInterface::SoundManager->Collect))));
    Drive(R"(expect text "Free up more space to harvest!")");

    // Removing the patch hands out the three charges it still holds: with the one harvested
    // before, that makes four.
    Patch().BaseItem()->DestroySelf(true, false);
    EXPECT_EQ(CountOnBoard(Strawberry) + GameLevel::Current()->overflowBubble->Count(), 4);
}

TEST_F(HarvestableTest, ALimitAlsoEndsAProducerOfCurrency) {
    auto& well = Placed<Harvestable>(WishingWell);
    well.hasLimitedCharges = true;
    well.totalChargesLimit = 2;
    const int dust = AppInterface::CurrencyManager->DustAmount();
    // An hour is far more than two charges need, so the rise of just 2 comes from the limit.
    Skip(3600);
    well.TryToCollect();
    EXPECT_EQ(AppInterface::CurrencyManager->DustAmount(), dust + 2);
    EXPECT_EQ(CountOnBoard(WishingWell), 0);
}

TEST_F(HarvestableTest, RemovingAProducerThatItsLastChargesSpendGoesTheWayOfAnyRemoval) {
    auto& bush = Placed<Harvestable>(WildBush);
    bush.maxChargesFinishedEffectPrefab = nullptr;
    bush.CompleteNow();
    bush.CompleteNow();
    // Two cycles have used four of the six charges. One second past the 45 of a cycle, the last
    // two are ripe but not collected.
    Skip(46);
    ASSERT_EQ(bush.ChargesReadyToCollect(), 2);
    int removals = 0;
    bush.BaseItem()->Destroyed.SubscribeUnowned([&] { ++removals; });

    // The removal collects the last two charges, which by itself would make the spent bush leave.
    // Destroyed must still be raised just once, and 2 + 2 + 2 berries must turn up.
    bush.BaseItem()->DestroySelf(true, false);
    player.RunFrames(2);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(CountOnBoard(WildBush), 0);
    EXPECT_EQ(CountOnBoard(Blueberries) + GameLevel::Current()->overflowBubble->Count(), 6);
}

TEST_F(HarvestableTest, ASpentProducerLeavesEvenIfTheGameWasQuitFirst) {
    for (int picking = 0; picking < 3; ++picking)
        Placed<Harvestable>(WildBush).CompleteNow();
    // The finishing effect delays the departure by 0.4 seconds, so the restart falls between the
    // last picking and the removal.
    ASSERT_EQ(CountOnBoard(WildBush), 1);
    player.Restart();
    player.RunSeconds(1);
    EXPECT_EQ(CountOnBoard(WildBush), 0);
    EXPECT_EQ(CountOnBoard(Blueberries), 6);
}

} // namespace
