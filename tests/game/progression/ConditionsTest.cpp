/*
 * Exercises tutorial conditions against a running game. A condition is made from JSON or filled in
 * by a callback, and either way it goes through the same beginning: default state, some frames,
 * one check. A test then changes the game's state or raises a static event, and reads the answer
 * from CheckConditions or the count from Progress. Components on inactive objects serve as event
 * arguments, so no real appliance or trader has to act. The order inside a test matters, since
 * several conditions measure from the moment they began.
 */
#include "engine/content/Content.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/land/AreaBlocker.h"
#include "game/board/land/Repairable.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/market/MarketCategoryItem.h"
#include "game/economy/market/MarketWindow.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/scenes/LevelUnlockManager.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/pantry/Storable.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/producers/Harvestable.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/menus/UIManager.h"
#include "game/progression/QuestFixture.h"
#include "game/progression/conditions/CookItemCondition.h"
#include "game/progression/conditions/CountingConditions.h"
#include "game/progression/conditions/MergeChainCondition.h"
#include "game/progression/events/TimedEventManager.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/stats/MutableValueStat.h"
#include "game/progression/stats/PlayerStatsManager.h"

namespace {

class ConditionsTest : public QuestFixture {
protected:
    // The game runs before the test body, so the managers exist when a test sets its scene, and
    // StartQuest finds a quest manager and does not start the player again.
    void SetUp() override { player.Start(); }

    /// A condition outside any quest, from the members of a JSON object. It has started, and was checked once.
    template <class T = TutorialCondition>
    T& Make(const std::string& component) {
        // The counter gives each condition a content path of its own, Test/Condition1 and then
        // Test/Condition2, so a second Make in the same test cannot load the first one's
        // definition.
        const std::string path = "Test/Condition" + std::to_string(++_made);
        AddContent(path, "{" + component + "}");
        // With the default T the load asks only for the base class, so one helper serves whichever
        // condition the JSON names. A test names T when it needs members of the subclass, as the
        // merge chain test does.
        T& condition = *Instantiate(&Content::Load<T>(path));
        Begin(condition);
        return condition;
    }

    /// The same for one that the test fills in.
    template <class T, class SetUp>
    T& Build(SetUp setUp) {
        // The callback runs before Begin, so the fields are already set when the first frame and
        // the first check come.
        T& condition = SceneObject::Create("Condition").AddComponent<T>();
        setUp(condition);
        Begin(condition);
        return condition;
    }

    /// A behaviour on an item of that kind. It is switched off, and serves only to raise its class's events with.
    template <class T>
    static T& Prop(int itemId) {
        // The object is switched off before it gets its components, so they never belong to an
        // active object. The id is what lets a condition recognise the item: two props made with
        // the same id are different objects, yet they match.
        SceneObject& object = SceneObject::Create("Prop");
        object.SetActive(false);
        object.AddComponent<BaseItemScript>().uniqueId = itemId;
        return object.AddComponent<T>();
    }

    static BaseItemScript* Item(int id) { return ItemFactory::GetPrefabBaseItem(id); }
    static StoredItemManager& Pantry() { return *AppInterface::StoredItemManager; }

private:
    void Begin(TutorialCondition& condition) {
        // The cast gives null for a condition that keeps no saved state, and such a condition
        // skips this step. For the others the defaults have to be in place before the frames run.
        if (auto* persisted = dynamic_cast<IPersistedObject*>(&condition))
            persisted->LoadDefaultState();
        player.RunFrames();
        condition.CheckConditions();
    }

    int _made = 0;
};

} // namespace

// Each row pairs a condition with the answer expected from the one scene set up here. Two seeds
// lie on the board and three in storage, so an amount of 2 holds and 3 fails on the board, 3 holds
// and 4 fails in storage, and 5 holds only because "either" adds the two places together.
TEST_F(ConditionsTest, StateConditionsReadThePresentState) {
    // A level other than the current one. The row that forces the player to be there fails,
    // although the board holds seeds.
    AddContent("Test/Abroad", R"({ "$type": "SceneManifestEntry", "unlockId": 77 })");
    AddContent("Test/Cupboard", R"({ "$type": "ItemStorageCategoryLimit", "maxStored": { "constValue": -1 } })");
    Place(Seed);
    // This is the second seed on the board as well as the selected one, so it matters to the
    // amounts and to the selection rows alike.
    GameLevel::Current()->World()->SetSelectedItem(&Place(Seed));
    Pantry().AddItemID(Seed, 3);
    // Both ends of an energy range are inclusive: 12 to 12 holds at 12, while 13 to 99 does not.
    AppInterface::EnergyManager->SetCurrentEnergy(12);
    AppInterface::PlayerLevelManager->GainExp(4);

    const std::pair<const char*, bool> cases[] = {
        {R"("HaveItemCondition": { "itemId": 9001, "requiredAmount": 2 })", true},
        {R"("HaveItemCondition": { "itemId": 9001, "requiredAmount": 3 })", false},
        {R"("HaveItemCondition": { "itemId": 9001, "requiredAmount": 3, "inStorage": true })", true},
        {R"("HaveItemCondition": { "itemId": 9001, "requiredAmount": 4, "inStorage": true })", false},
        {R"("HaveItemCondition": { "itemId": 9001, "requiredAmount": 5, "inStorage": true, "either": true })", true},
        {R"("HaveItemCondition": { "itemId": 9001, "levelToGoTo": "Test/Abroad", "forceToBeInLevel": true })", false},
        {R"("NotHaveItemCondition": { "itemPrefab": "ItemPrefabs/Test/Seed" })", false},
        {R"("NotHaveItemCondition": { "itemId": 9002, "inStorage": true })", true},
        {R"("HaveOneOfItemsCondition": { "itemIds": [9002, 9001], "onlyReachable": false })", true},
        {R"("NotHaveAnyItemsCondition": { "itemIds": [9002] })", true},
        {R"("SelectItemCondition": { "requiredItemID": 9001 })", true},
        {R"("SelectOneOfItemCondition": { "itemIDs": [9002] })", false},
        {R"("StorageFullCondition": { "storageCategory": "Test/Cupboard" })", true},
        {R"("EnergyCondition": { "minEnergy2": 12, "maxEnergy2": 12 })", true},
        {R"("EnergyCondition": { "minEnergy": 13, "maxEnergy": 99 })", false},
        {R"("ChargeEnergyCondition": { "minEnergy": 4, "maxEnergy": 4 })", true},
        {R"("HaveChargeCondition": { "minCharge": 1, "maxCharge": 1 })", true},
        {R"("HaveChargeCondition": { "minCharge": 2, "maxCharge": 9 })", false},
        {R"("StatValueCondition": { "stat": { "constValue": 2 }, "minValue": 1, "maxValue": 2 })", true},
        {R"("TotalCustomersFedCondition": {})", false},
        {R"("EnteredExpeditionCondition": {})", false},
        {R"("EnteredExpeditionCondition": { "levelToGoTo": "Levels/Home" })", true},
        {R"("MergeSceneEnteredCondition": {})", true},
        {R"("DailyChestCollectedCondition": {})", true},
        {R"("DidResetGameStateCondition": {})", false},
        {R"("SwitchToShopTabCondition": {})", false},
        {R"("ClickDesignSlotCondition": { "slotTypes": "Road" })", false},
    };
    // Make has already checked the condition once, so this is a second check, and the answer has
    // to be the same for a condition that only reads state. The JSON is printed on failure,
    // because it alone tells the rows apart.
    for (const auto& [component, expected] : cases)
        EXPECT_EQ(Make(component).CheckConditions(), expected) << component;
}

TEST_F(ConditionsTest, WindowConditionsFollowTheStack) {
    // The flag is the answer wanted while the window is open; with the window closed the opposite
    // is wanted.
    const std::pair<TutorialCondition*, bool> whileOpen[] = {
        {&Make(R"("WindowOpenCondition": { "windowPrefab": "MenuPrefabs/QuestListWindow_AB" })"), true},
        {&Make(R"("OpenWindowCondition": { "menuToOpen": "MenuPrefabs/QuestListWindow_AB" })"), true},
        {&Make(R"("WindowNotOpenCondition": { "windowPrefab": "MenuPrefabs/QuestListWindow_AB" })"), false},
        {&Make(R"("CloseWindowsCondition": {})"), false},
    };
    // The closed case has to come first, since nothing here closes the window again. Comparing the
    // flag with isOpen covers both passes: for WindowNotOpenCondition the flag is false, so it
    // must hold when isOpen is false and fail when it is true.
    for (const bool isOpen : {false, true}) {
        if (isOpen)
            AppInterface::UIManager->ShowQuestListWindow();
        for (const auto& [condition, expected] : whileOpen)
            EXPECT_EQ(condition->CheckConditions(), expected == isOpen) << condition->ToString();
    }
}

// Five counters listen while events are raised for the ids 1, 2 and 3, and each must pick out its
// own. Clearing takes 1 and its alternative 2, which makes two; repairing and storing take only id
// 2, which makes one each.
TEST_F(ConditionsTest, CountersTakeOnlyTheEventsTheyAskFor) {
    auto& clear = Build<ClearConsumablesCondition>([](auto& condition) {
        condition.mainConsumeableItem = Prop<Consumable>(1);
        condition.alternateValidItems = {Prop<Consumable>(2)};
    });
    auto& repair =
        Build<RepairRepairableCondition>([](auto& condition) { condition.requiredRepairable = Prop<Repairable>(2); });
    auto& store =
        Build<CollectStorableItemCondition>([](auto& condition) { condition.storableObject = Prop<Storable>(2); });
    auto& harvest = Build<HarvestItemsCondition>([](auto& condition) { condition.itemToHarvest = Item(Seed); });
    auto& trade = Build<TradeWithNPCCondition>([](auto& condition) { condition.onlyCustomers = true; });

    for (const int id : {1, 2, 3}) {
        Consumable::Cleared.Raise(Prop<Consumable>(id));
        Repairable::Repaired.Raise(Prop<Repairable>(id));
        Storable::Stored.Raise(Prop<Storable>(id));
        Harvestable& producer = Prop<Harvestable>(id);
        // Harvesting is counted by what the producer yields. Only the first one yields a seed, so
        // the count ends at 1.
        producer.tapItemProduction = Item(id == 1 ? Seed : Sprout);
        Harvestable::Harvested.Raise(producer);
        NPCTrader& trader = Prop<NPCTrader>(id);
        trader.desiredItem = Item(Seed);
        // Traders 2 and 3 are customers and trader 1 is not, so a condition for customers only
        // counts two trades.
        trader.isCustomer = id > 1;
        NPCTrader::TradeMade.Raise(trader);
    }
    EXPECT_EQ(clear.Progress(), 2);
    EXPECT_EQ(repair.Progress(), 1);
    EXPECT_EQ(store.Progress(), 1);
    EXPECT_EQ(harvest.Progress(), 1);
    EXPECT_EQ(trade.Progress(), 2);

    // The harvest was counted, but the condition also wants the produce to be on the board. It
    // holds once a seed is placed.
    EXPECT_FALSE(harvest.CheckConditions()) << "the produce is missing";
    Place(Seed);
    EXPECT_TRUE(harvest.CheckConditions());

    // A condition on an inactive object must stop counting. Neither the check made while it is off
    // nor the matching event after it may raise the count above 1.
    store.Owner().SetActive(false);
    store.CheckConditions();
    Storable::Stored.Raise(Prop<Storable>(2));
    EXPECT_EQ(store.Progress(), 1);
}

TEST_F(ConditionsTest, ACookCountsOnceAtTheChosenMoment) {
    using enum CookItemCondition::StopAction;
    std::vector<CookItemCondition*> conditions;
    // This order has to match the order of the events raised below, because the index of a
    // condition is compared with the number of moments reached.
    for (const auto moment : {StartCooking, FinishCooking, CollectItem}) {
        conditions.push_back(&Build<CookItemCondition>([&](auto& condition) {
            condition.stopAction = moment;
            condition.requiredItem = Item(Sprout);
        }));
    }
    ApplianceScript& stove = Prop<ApplianceScript>(1);
    Recipe wanted;
    // The wanted item stands second, so a condition that looked only at a recipe's first yield
    // would miss it. The other recipe shares the seed but lacks the sprout, and must not count.
    wanted.yields = {Item(Seed), Item(Sprout)};
    Recipe other;
    other.yields = {Item(Seed)};

    int reached = 0;
    for (auto* event :
         {&ApplianceScript::StartedCooking, &ApplianceScript::FinishedCooking, &ApplianceScript::ClaimedItem}) {
        event->Raise(stove, other);
        event->Raise(stove, wanted);
        ++reached;
        // After the first event only condition 0 has counted; after the second, 0 and 1 have. A
        // condition whose moment has passed stays at 1 through the later events, so one cook is
        // not counted twice.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(conditions[i]->Progress(), i < reached ? 1 : 0) << "condition " << i << ", moment " << reached;
    }
}

// The two stored sprouts count as merges already done, and merging the seeds adds one, which makes
// 3. The sprouts are then taken away, so a fresh count after the restart would fall short; only a
// saved count still gives 3.
TEST_F(ConditionsTest, IncludingWhatExistsKeepsWhatWasCountedBeforeARestart) {
    Pantry().AddItemID(Sprout, 2);
    // Five merges are asked for so that the quest is still running, and its step can still be
    // read, after the restart.
    StartQuest("Sow", R"("/Merge": { "MergeItemsCondition":
        { "itemToMerge": "ItemPrefabs/Test/Seed", "mergesRequired": 5, "includeExisting": true } })");
    // These frames let the step begin and count the stored sprouts before the merge adds to them.
    player.RunFrames(2);
    MergeSeeds();
    Pantry().RemoveItemID(Sprout, 2);
    player.Restart();
    player.RunFrames(2);
    EXPECT_EQ(Step<TutorialCondition>(Running("Sow"), 0).Progress(), 3);
}

// One stored sprout and four seeds satisfy a demand for two sprouts, because the seeds can be
// merged into the one that is lacking. The focus goes to the seed, the item the player has to
// merge.
TEST_F(ConditionsTest, AMergeChainCountsWhatCouldBeMerged) {
    auto& chain = Make<MergeChainCondition>(R"("MergeChainCondition":
        { "lastItemInChain": "ItemPrefabs/Test/Sprout", "requiredAmount": 2, "allowEntireChain": true, "arrowTag": ">" })");
    EXPECT_EQ(chain.Description(), "Merge x2: " + Item(Seed)->SpriteTag() + ">" + Item(Sprout)->SpriteTag());
    Pantry().AddItemID(Sprout, 1);
    for (int seeds = 1; seeds <= 4; ++seeds)
        Place(Seed);
    EXPECT_TRUE(chain.CheckConditions());
    EXPECT_EQ(chain.ItemToFocus(), Item(Seed));
    // On the same scene the demand for 2 gives 0, while 5, as many as all the sprouts and seeds
    // together, gives -1.
    EXPECT_EQ(MergeChainCondition::GetMergeableCount(*Item(Sprout), false, true, 2), 0);
    EXPECT_EQ(MergeChainCondition::GetMergeableCount(*Item(Sprout), false, true, 5), -1);
}

TEST_F(ConditionsTest, AWaitCountsEachFrameOnce) {
    const Ref<Quest> quest = StartQuest("Patience", R"("/Wait": { "WaitSecondsCondition": { "secondsToWait": 1 } })");
    player.RunSeconds(0.9f);
    EXPECT_FALSE(quest->IsCompleted());
    player.RunSeconds(0.2f);
    EXPECT_TRUE(quest->IsCompleted());
}

TEST_F(ConditionsTest, CurrencyCountsFromWhenTheConditionStarted) {
    CurrencyManager& wallet = *AppInterface::CurrencyManager;
    // This money comes before the condition is made, so it belongs to the starting balance and
    // must not count towards the 50 coins.
    wallet.AddGold(500);
    wallet.AddDust(10);
    TutorialCondition& earn = Make(R"("CollectCurrencyCondition": { "requiredCoins": 50 })");
    EXPECT_FALSE(earn.CheckConditions());
    wallet.AddGold(50);
    EXPECT_TRUE(earn.CheckConditions());
    // The answer is worked out anew on each check: losing dust after the goal was reached makes
    // the condition fail again.
    wallet.AddDust(-2);
    EXPECT_FALSE(earn.CheckConditions());
}

TEST_F(ConditionsTest, LevelsAndQuestsWaitForTheirCelebration) {
    // The only step is a gate that is already open, so the quest needs nothing more before it can
    // be collected.
    Quest& quest = StartQuest("Errand", R"("/A": { "Gate": { "isOpen": true } })");
    TutorialCondition& collected = Make(R"("CollectQuestTutorialCondition": { "requiredQuest": "Quests/Errand" })");
    TutorialCondition& second = Make(R"("LevelUpCondition": { "requiredLevel": 2 })");
    TutorialCondition& third = Make(R"("LevelUpCondition": { "requiredLevel": 3 })");
    // Gaining just the experience that is missing reaches level 2 and no further, which is why the
    // condition for level 3 must still fail at the end.
    AppInterface::PlayerLevelManager->GainExp(AppInterface::PlayerLevelManager->ExpToNextLevel());
    quest.Collect();
    player.RunSeconds(1);
    EXPECT_FALSE(collected.CheckConditions() || second.CheckConditions());

    // Both events have happened by now, but their conditions hold back while the celebration
    // windows are up. Closing the windows is the only change between the two checks.
    AppInterface::UIManager->CloseAllNonOverlayWindows();
    EXPECT_TRUE(collected.CheckConditions() && second.CheckConditions());
    EXPECT_FALSE(third.CheckConditions());
    // This condition is made after the quest was collected, so it can only hold by looking at what
    // was completed earlier.
    EXPECT_TRUE(
        Make(
            R"("CollectQuestTutorialCondition": { "requiredQuest": "Quests/Errand", "includeAlreadyCompleted": true })")
            .CheckConditions());
}

TEST_F(ConditionsTest, APurchaseCountsByThePacksFirstItemOrByThePackItself) {
    AddContent("Test/SeedBag",
               R"({ "$type": "PurchasablePack", "items": ["ItemPrefabs/Test/Sprout", "ItemPrefabs/Test/Seed"],
                                    "itemAmounts": [2, 1] })");
    AddContent("Test/Coins", R"({ "$type": "PurchasablePack", "goldAmount": 50 })");
    AddContent("Test/Gold", R"({ "$type": "PurchasablePack", "goldAmount": 99 })");
    // The bag holds a seed too, but in second place, so this condition must stay unmet. The next
    // one accepts the sprout that comes first.
    TutorialCondition& seed = Make(R"("PurchaseItemCondition": { "itemToPurchase": "ItemPrefabs/Test/Seed" })");
    TutorialCondition& sprout = Make(R"("PurchaseItemCondition": { "itemToPurchase": "ItemPrefabs/Test/Seed",
                                                                 "otherValidItems": ["ItemPrefabs/Test/Sprout"] })");
    TutorialCondition& gold = Make(R"("PurchasePackCondition": { "packToPurchase": "Test/Gold",
                                                               "otherValidPacks": ["Test/Coins"] })");

    // Only the first item stands for what a pack holds; a pack of coins stands for no item.
    for (const char* pack : {"Test/SeedBag", "Test/Coins"}) {
        MarketCategoryItem entry;
        entry.pack = &Content::Load<PurchasablePack>(pack);
        MarketWindow::ItemPurchased.Raise(entry);
    }
    // An entry with no pack has to pass through the listeners without being taken for an item.
    MarketCategoryItem empty;
    MarketWindow::ItemPurchased.Raise(empty);

    EXPECT_FALSE(seed.CheckConditions());
    EXPECT_TRUE(sprout.CheckConditions());
    EXPECT_TRUE(gold.CheckConditions());
}

TEST_F(ConditionsTest, TheOnlyUnlockedEventPrizeCountsAsClaimed) {
    TimedEventManager& events = *AppInterface::TimedEventManager;
    events.SetUnlocked(true);
    TutorialCondition& waiting = Make(R"("ClaimEventRewardCondition": {})");
    events.AddPoints(events.PointsForNextTier(), nullptr, {});
    // The claim below names tier 0, so the test stops here if the points did not unlock that tier.
    ASSERT_EQ(events.CurrentPrizeTierUnlocked(), 0);
    EXPECT_FALSE(waiting.CheckConditions());

    events.ClaimReward(0, false);
    EXPECT_TRUE(waiting.CheckConditions());
    // A condition made after the claim does not count it unless it includes what exists.
    EXPECT_FALSE(Make(R"("ClaimEventRewardCondition": {})").CheckConditions());
    EXPECT_TRUE(Make(R"("ClaimEventRewardCondition": { "includeExisting": true })").CheckConditions());
}

TEST_F(ConditionsTest, ANamedCloudIsClearedByItsOwnBlockerOnly) {
    SceneObject& cloud = SceneObject::Create("Cloud");
    // The name is given before the condition is made. A name that no object bears counts as
    // cleared, as the last check shows, so the condition would otherwise hold from the start.
    cloud.AddComponent<ObjectUniqueName>().SetUniqueName("TestCloud");
    TutorialCondition& named = Make(R"("ClearAreaBlockerCondition": { "requiredUniqueName": "TestCloud" })");
    TutorialCondition& any = Make(R"("ClearAreaBlockerCondition": {})");

    AreaBlocker::StaticStoppedBlocking.Raise(SceneObject::Create("Other").AddComponent<AreaBlocker>());
    EXPECT_TRUE(any.CheckConditions());
    EXPECT_FALSE(named.CheckConditions());
    AreaBlocker::StaticStoppedBlocking.Raise(cloud.AddComponent<AreaBlocker>());
    EXPECT_TRUE(named.CheckConditions());
    EXPECT_TRUE(Make(R"("ClearAreaBlockerCondition": { "requiredUniqueName": "LongGone" })").CheckConditions());
}

TEST_F(ConditionsTest, FindClosesWindowsAndMovesTheCameraUnlessItIsMet) {
    Place(Seed);
    TutorialCondition& met = Make(R"("HaveItemCondition": { "itemId": 9001 })");
    TutorialCondition& unmet = Make(R"("HaveItemCondition": { "itemId": 9001, "requiredAmount": 2 })");
    AppInterface::UIManager->ShowQuestListWindow();

    // The met condition goes first, while a window is open, to show that it leaves the window
    // alone. The unmet one then closes it and starts a camera glide.
    met.FindAction();
    EXPECT_TRUE(AppInterface::UIManager->AnyNonOverlayWindowOpen());
    EXPECT_TRUE(unmet.ShouldShowFindButton());
    unmet.FindAction();
    EXPECT_FALSE(AppInterface::UIManager->AnyNonOverlayWindowOpen());
    EXPECT_FALSE(CameraManager::instance->CurrentCameraGlide().IsDone());
}

// The level is locked at first, so there is nowhere to send the player and no find button. Once it
// is unlocked, finding replaces the quest list with the travel window.
TEST_F(ConditionsTest, FindLeadsToTheTravelMapOnlyOnceTheOtherLevelIsOpen) {
    TutorialCondition& abroad = Make(R"("HaveItemCondition": { "itemId": 9001, "levelToGoTo": "Levels/Cove" })");
    EXPECT_FALSE(abroad.ShouldShowFindButton());

    AppInterface::LevelUnlockManager->UnlockLevel(Content::Load<SceneManifestEntry>("Levels/Cove"));
    EXPECT_TRUE(abroad.ShouldShowFindButton());
    AppInterface::UIManager->ShowQuestListWindow();
    abroad.FindAction();
    player.RunFrames();
    Drive("expect no window QuestListWindow");
    Drive("expect window ExpeditionWindow");
}
