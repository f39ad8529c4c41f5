/*
 * Exercises board parts, windows and list rows that are loaded from test content laid over the
 * game's own. The fixture registers that content before the base set-up runs, and the tests then
 * place items by id or instantiate a whole scene object and look up its named children. Much of
 * what is checked is that a part acts once and then removes itself, so the tests hold such objects
 * in a Ref and run a frame or more before looking whether it has gone empty. Free cells are asked
 * from the ground and not hard-coded, because the home island is already furnished.
 */
#include "KitchenTest.h"

#include "engine/camera/BoxCollider.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemSelectionUIScript.h"
#include "game/board/land/ClusterUnlockMenu.h"
#include "game/board/level/GridUtil.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/packs/ValuePackManager.h"
#include "game/economy/packs/ValuePackPresentation.h"
#include "game/foundation/GameTime.h"
#include "game/kitchen/characters/Tarnia.h"
#include "game/kitchen/customers/CustomerSpawnerScript.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/idle/IdleMines.h"
#include "game/kitchen/orders/OrderListWindow.h"
#include "game/kitchen/producers/Harvestable.h"
#include "game/kitchen/trucks/TruckBonuses.h"
#include "game/kitchen/workers/HomeBaseScript.h"
#include "game/kitchen/workers/WorkerItemScript.h"
#include "game/menus/UIManager.h"
#include "game/menus/debug/DebugLists.h"
#include "game/menus/debug/DebugMenuTree.h"
#include "game/menus/dialogs/InfoItemCtrl.h"
#include "game/menus/overlays/UIScript.h"
#include "game/menus/rewards/RewardItemInfoCell.h"
#include "game/menus/stack/WindowScript.h"
#include "game/progression/chests/RewardChest.h"
#include "game/progression/compendium/CompendiumListEntries.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/stats/PlayerStatsManager.h"
#include "game/progression/stats/StatModifier.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

/// The home island with the yard of tests/content laid over the game's content: parts that designers may place,
/// which no island has a use for.
class YardTest : public KitchenTest {
protected:
    enum YardId { Nest = 900, Gull = 901, Van = 902, Fern = 501 };

    void SetUp() override {
        const fs::path root = SourcePath("tests/content");
        // The listing below does not go into subfolders, so a new folder of test content has to be
        // named here.
        for (const char* folder : {"ItemPrefabs/Oddments", "Oddments", "IdleMines"}) {
            for (const auto& entry : fs::directory_iterator(root / folder)) {
                std::ifstream in(entry.path());
                // The content name is the path below the root without its extension and with
                // forward slashes on every platform, such as Oddments/Yard.
                const fs::path name = fs::relative(entry.path(), root).replace_extension();
                AddContent(name.generic_string(), {std::istreambuf_iterator<char>(in), {}});
            }
        }
        // Runs last, so that the added content is in place before the base class sets up the game.
        KitchenTest::SetUp();
    }

    // The position is only a wish, and two items asked for at the same cell end up on different
    // ones. Without any free cell, value() ends the test.
    static BaseItemScript& AddNearby(int id, Vector2Int near) {
        const BaseItemScript& item = Template(id);
        const auto cell = GameLevel::Current()->Ground()->GetFreePositionForItemNearPosition(near, item.gridSize,
                                                                                             item.placeableGroundTypes);
        return *World().AddItem(id, cell.value());
    }

    /// Its customer stands on the cell after it.
    static void AddVanWithRoomBeside(Vector2Int near) {
        // Asks for two cells in a row but places only the van, which keeps the second one free for
        // the customer.
        const auto cells =
            GameLevel::Current()->Ground()->GetFreePositionForItemNearPosition(near, {2, 1}, GroundType::Default);
        World().AddItem(Van, cells.value());
    }

    // The order is that of the world's own list, and the tests take the last entry as the newest
    // customer. The pointers are not owning, so the list is fetched again after each spawn or
    // journey.
    static std::vector<NPCTrader*> Customers(int id) {
        std::vector<NPCTrader*> customers;
        for (BaseItemScript* item : World().GetItemsWithId(id, false))
            customers.push_back(&item->RequireComponent<NPCTrader>());
        return customers;
    }
};

TEST_F(YardTest, AWorkerRestsOutOfSightInItsNestAndComesBackRefreshed) {
    auto& nest = AddNearby(Nest, {12, 16}).RequireComponent<HomeBaseScript>();
    // A cast to a reference throws when the item is no worker, so a wrong prefab fails here and
    // not later.
    auto& gull = dynamic_cast<WorkerItemScript&>(AddNearby(Gull, {12, 16}));
    // Stamina is read only after the gull has had its first frame.
    player.RunFrames(1);
    EXPECT_EQ(gull.currentStamina, 3);

    nest.RestWorker(gull);
    player.RunSeconds(0.5f);
    // Out of sight also means out of reach: without its collider the gull cannot be tapped.
    EXPECT_FALSE(gull.RequireComponent<BoxCollider>().IsEnabled());
    // One resting worker does not fill the nest.
    EXPECT_TRUE(nest.HasFreeSpace());
    // The label counts down in whole seconds. The 30 seconds run below outlast what is left of the
    // rest.
    EXPECT_EQ(nest.BaseItem()->UI()->SelectionUIInstance->InfoLabel->text, "29s");

    player.RunSeconds(30);
    EXPECT_TRUE(gull.RequireComponent<BoxCollider>().IsEnabled());
    EXPECT_TRUE(nest.restingWorkers.empty());
    EXPECT_EQ(gull.currentStamina, gull.maxStamina);
    // After the rest the time goes back to its marker value, which tells a worker that is not
    // resting from one that is.
    EXPECT_EQ(gull.remainingRestTime, WorkerItemScript::NotResting);
}

TEST_F(YardTest, AVanDrawsItsOwnCustomerAtHomeButNotOnAnExpedition) {
    // Such customers may already stand on the home island, so the test looks for one more and not
    // for exactly one.
    const std::size_t before = Customers(Fern).size();
    AddVanWithRoomBeside({12, 16});
    player.RunSeconds(3);
    const std::vector<NPCTrader*> customers = Customers(Fern);
    ASSERT_EQ(customers.size(), before + 1);
    EXPECT_EQ(customers.back()->desiredItem->uniqueId, SunnyEggs);

    TravelTo(SceneManifest::Instance()->Find(Cove));
    AddVanWithRoomBeside({10, 11});
    // The same three seconds that were enough at home, so an empty list means that the van drew
    // nobody.
    player.RunSeconds(3);
    EXPECT_TRUE(Customers(Fern).empty());
}

TEST_F(YardTest, WhatTheYardSetsOutActsOnceAndTidiesItselfAway) {
    // A picked berry patch that the clouds have closed over again: only such a one is hurried along.
    Drive("tap item \"Berry Patch\"");
    Harvestable& patch = Placed<Harvestable>(BerryPatch);
    const DateTime due = patch.NextCollectionTimeUTC();
    // The patch is hurried by 5 seconds below, so it needs clearly more than that left for the
    // whole step to show.
    ASSERT_GT(due, GameTime::Now() + TimeSpan::FromSeconds(10));
    GameLevel::Current()->Ground()->ShadeNode(patch.BaseItem()->GetGridPoint(), false);

    const Ref<SceneObject> yard = Instantiate(&Content::Load<SceneObject>("Oddments/Yard"));
    // These Refs turn empty when the parts remove themselves, which is what the checks after two
    // frames look for.
    const Ref<SceneObject> idleValue = yard->Find("IdleValue");
    const Ref<SceneObject> locked = yard->Find("LockedCluster");
    const Ref<SceneObject> berries = yard->Find("Berries");
    player.RunFrames(2);
    EXPECT_FALSE(idleValue);
    EXPECT_FALSE(locked);
    EXPECT_FALSE(berries);
    // Exactly one step of 5 seconds: a part that acted twice before it went would give 10.
    EXPECT_EQ(due - patch.NextCollectionTimeUTC(), TimeSpan::FromSeconds(5));

    auto& visitor = yard->Find("Visitor")->RequireComponent<SpawnExtraCustomer>();
    const std::size_t before = Customers(Fern).size();
    // The free cell depends on the board, so it is chosen here and has to be set before Activate.
    visitor.targetLocation = GameLevel::Current()
                                 ->Ground()
                                 ->GetFreePositionForItemNearPosition({12, 16}, {1, 1}, GroundType::Default)
                                 .value();
    visitor.Activate();
    player.RunSeconds(2);
    const std::vector<NPCTrader*> customers = Customers(Fern);
    ASSERT_EQ(customers.size(), before + 1);
    // The customer stands on the very cell that was asked for, not merely near it.
    EXPECT_EQ(customers.back()->BaseItem()->GetGridPoint(), visitor.targetLocation);
    EXPECT_EQ(customers.back()->desiredItem->displayName, "Pancakes");
    EXPECT_EQ(customers.back()->rewardItems.size(), 2u);

    const Ref<SceneObject> builders = yard->Find("Builders");
    // Closing removes the whole object by the next frame, not just its window component.
    builders->RequireComponent<BuildersBusyWindowScript>().Close();
    player.RunFrames(1);
    EXPECT_FALSE(builders);
}

TEST_F(YardTest, TheClusterWindowShowsOnlyTheRewardsThatHaveAnIconAndClosesOnContinue) {
    auto* window =
        AppInterface::UIManager->CreateAndAddMenu(&Content::Load<ClusterUnlockMenu>("Oddments/ClusterUnlockWindow"));
    // Taken right away so that the last check can see the window destroyed.
    const Ref<ClusterUnlockMenu> menu = window;
    Sprite* gem = AppInterface::UIManager->gemIcon;
    // The null in the middle is skipped without leaving a gap: three icons give two cells, with
    // the gem still first.
    menu->SetRewardIcons({gem, nullptr, AppInterface::UIManager->coinIcon});
    player.RunFrames(1);
    EXPECT_TRUE(menu->rewardsPanelParent->IsActiveSelf());
    ASSERT_EQ(menu->rewardsParent->Children().size(), 2u);
    EXPECT_EQ(menu->rewardsParent->Children().front()->RequireComponent<RewardItemInfoCell>().icon->sprite, gem);

    // A second call replaces the first. An empty list clears the old cells and hides the panel
    // around them.
    menu->SetRewardIcons({});
    player.RunFrames(1);
    EXPECT_FALSE(menu->rewardsPanelParent->IsActiveSelf());
    EXPECT_TRUE(menu->rewardsParent->Children().empty());
    Drive("wait 0.5\ntap \"Continue\"\nwait 0.5");
    EXPECT_FALSE(menu);
}

TEST_F(YardTest, TheYardsAssetsLoadAsDesignersWriteThem) {
    std::vector<int> mines;
    for (const IdleMineData* mine : IdleMineCollection::All())
        mines.push_back(mine->id);
    // Compares the order as well as the ids, so a mine added anywhere in the loaded content
    // changes this result.
    EXPECT_EQ(mines, (std::vector{1, 2}));

    const auto& chest = Content::Load<RewardChest>("Oddments/SunkenChest");
    const std::vector<int> drawn = chest.PickRandomItemIds();
    // Four draws from two possible ids, so the same item has to be drawn more than once. The draw
    // is random, hence only its size and its range are checked.
    EXPECT_EQ(drawn.size(), 4u);
    for (const int id : drawn)
        EXPECT_THAT(id, testing::AnyOf(670, 671));

    auto& bonus = Content::Load<TruckStatBonus>("Oddments/TruckBonus");
    // Other bonuses may already count, so the gain is measured against this value.
    const int scraps = AppInterface::PlayerStatsManager->ScrapsStorageBonus();
    bonus.Activate(nullptr, 2);
    // The storage bonus counts once per level: 8 at level 2 is 4 for each level.
    EXPECT_EQ(AppInterface::PlayerStatsManager->ScrapsStorageBonus(), scraps + 8);
    EXPECT_EQ(bonus.cookSpeedBonus->ActiveCount(), 2);
}

TEST_F(YardTest, ThePlainRowsShowWhatTheyAreGivenAndAChainStaysHiddenUntilFound) {
    const Ref<SceneObject> rows = Instantiate(&Content::Load<SceneObject>("Oddments/PlainLists"));
    CompendiumManager& book = *AppInterface::CompendiumManager;
    CompendiumMergeChain* unseen = nullptr;
    // Searches for a chain with nothing discovered instead of naming one, so the test does not
    // depend on which chains the player starts with.
    for (const Ref<CompendiumMergeChain>& chain : book.GetAllCategories()) {
        if (chain->DiscoveredCount() == 0) {
            unseen = chain.Get();
            break;
        }
    }
    ASSERT_NE(unseen, nullptr);
    BaseItemScript& first = *unseen->Items().front();

    auto& chainRow = rows->Find("Chain")->RequireComponent<CategoryCompendiumScript>();
    auto& itemRow = rows->Find("Item")->RequireComponent<ItemCompendiumScript>();
    // A row takes over its data when it is initialized, so both rows are initialized again after
    // the book has changed.
    chainRow.Initialize(*unseen);
    itemRow.Initialize(first);
    EXPECT_EQ(chainRow.Name->GetText(), "???");
    EXPECT_FALSE(chainRow.Badge->IsActiveSelf());
    EXPECT_EQ(itemRow.Name->GetText(), "???");

    // Gaining the item makes its discovery claimable but does not claim it. The chain's name shows
    // at once, the item's only after the claim.
    book.GainedItem(first.uniqueId);
    chainRow.Initialize(*unseen);
    itemRow.Initialize(first);
    EXPECT_EQ(chainRow.Name->GetText(), unseen->Owner().Name());
    EXPECT_TRUE(chainRow.Badge->IsActiveSelf());
    EXPECT_EQ(itemRow.Name->GetText(), "???") << "a discovery waiting to be claimed keeps its name to itself";
    EXPECT_TRUE(itemRow.Badge->IsActiveSelf());

    int clicks = 0;
    // Compares addresses, so a click counts only when it hands over this very item.
    itemRow.ItemClicked.SubscribeUnowned([&](BaseItemScript& item) { clicks += &item == &first; });
    // The first click on a row with a waiting reward only claims it and is not reported. From the
    // second click on, listeners hear of it.
    itemRow.OnClick();
    EXPECT_FALSE(book.IsItemRewardClaimable(first.uniqueId));
    EXPECT_EQ(itemRow.Name->GetText(), first.displayName);
    EXPECT_FALSE(itemRow.Badge->IsActiveSelf());
    EXPECT_EQ(clicks, 0);
    itemRow.OnClick();
    EXPECT_EQ(clicks, 1);

    auto& fact = rows->Find("Fact")->RequireComponent<InfoItemCtrl>();
    fact.SetData("Cook speed", "x2");
    EXPECT_EQ(fact.Property->GetText(), "Cook speed");
    EXPECT_EQ(fact.Value->GetText(), "x2");
}

TEST_F(YardTest, AnOrderButtonFollowsItsCustomerAndOneWithoutGoes) {
    const Ref<SceneObject> yard = Instantiate(&Content::Load<SceneObject>("Oddments/Yard"));
    auto& visitor = yard->Find("Visitor")->RequireComponent<SpawnExtraCustomer>();
    // Set before Activate, since the customer appears at this cell.
    visitor.targetLocation = GameLevel::Current()
                                 ->Ground()
                                 ->GetFreePositionForItemNearPosition({12, 16}, {1, 1}, GroundType::Default)
                                 .value();
    visitor.Activate();
    player.RunSeconds(2);
    ASSERT_FALSE(Customers(Fern).empty());

    const Ref<SceneObject> rows = Instantiate(&Content::Load<SceneObject>("Oddments/PlainLists"));
    const Ref<CustomerRequestHudButton> followed = rows->Find("Order")->RequireComponent<CustomerRequestHudButton>();
    // Copied before Populate, so this button has no customer and is expected to remove itself,
    // while the other stays.
    const Ref<CustomerRequestHudButton> alone = Instantiate(followed);
    followed->Populate(*Customers(Fern).back());
    player.RunFrames(2);
    EXPECT_FALSE(alone);
    ASSERT_TRUE(followed);
    // Which of the texts appears depends on what the kitchen and pantry hold, so any of the known
    // ones will do.
    EXPECT_THAT(followed->statusText->GetText(),
                testing::AnyOf("READY TO SERVE!", "DONE COOKING!", "COOKING!", "READY TO MAKE!", "MISSING APPLIANCE",
                               "MISSING INGREDIENT"));
}

TEST_F(YardTest, ASceneCanOfferAValuePackOnce) {
    const Ref<SceneObject> rows = Instantiate(&Content::Load<SceneObject>("Oddments/PlainLists"));
    auto& offer = rows->Find("Offer")->RequireComponent<TriggerValuePack>();
    ValuePackManager& packs = *AppInterface::ValuePackManager;
    // Counts matches by name instead of looking for one, because a doubled offer would otherwise
    // go unnoticed.
    const auto offered = [&packs, &offer] {
        return std::ranges::count_if(packs.ActiveValuePacks(),
                                     [&offer](const auto& active) { return active.packName == offer.pack->Name(); });
    };
    ASSERT_EQ(offered(), 0);
    offer.Activate();
    // The second activation has to add nothing.
    offer.Activate();
    EXPECT_EQ(offered(), 1);
}

TEST_F(YardTest, TheDebugTreeListsLevelsAndSavesAndLaysOutItsButtonsInFullColumns) {
    const Ref<SceneObject> tree = Instantiate(&Content::Load<SceneObject>("Oddments/DebugTree"));
    auto& root = tree->Find("Root")->RequireComponent<DebugMenuItem>();
    auto& levels = tree->Find("Root/Levels")->RequireComponent<LevelsDebugMenuItem>();
    auto& saves = tree->Find("Root/Saves")->RequireComponent<ManualLoadDebugMenuItem>();
    ASSERT_EQ(root.Children().size(), 2u);
    EXPECT_EQ(levels.Children().size(), DebugLists::Levels().size());
    // The comparison above would also hold for two empty lists; this rules that out.
    EXPECT_GT(levels.Children().size(), 1u);
    EXPECT_EQ(saves.Children().size(), DebugLists::Saves().size());
    for (const Ref<DebugMenuItem>& level : levels.Children())
        EXPECT_TRUE(level->isInstant);

    // The parent is opened first, then the child, so that closing the parent has something to
    // close.
    root.SetActive(true);
    levels.SetActive(true);
    root.SetActive(false);
    EXPECT_FALSE(levels.Active()) << "closing a folder closes what is open inside it";

    auto& container = tree->Find("Buttons")->RequireComponent<DebugMenuContainer>();
    const Ref<DebugMenuButton> button = tree->Find("Buttons/Button")->RequireComponent<DebugMenuButton>();
    // Populate takes the object's name and label from the menu item, and shows the foldout image
    // because this item is a folder.
    button->Populate(&levels);
    EXPECT_EQ(button->Owner().Name(), "Button_Levels");
    EXPECT_EQ(button->text->GetText(), "Levels");
    EXPECT_TRUE(button->foldoutImage->Owner().IsActiveSelf());
    // A single button leaves its column one short, so one filler follows it and there are two
    // children.
    container.AddButtons({button});
    const std::vector<SceneObject*> laidOut = container.menuItemContainer->Children();
    // Stops the test here, since the next lines index both entries.
    ASSERT_EQ(laidOut.size(), 2u);
    EXPECT_EQ(laidOut[0], &button->Owner());
    EXPECT_EQ(laidOut[1]->Name(), "_FillerButton");

    container.Cleanup();
    // The removed buttons are gone from the container after a frame, so it is not read straight
    // after Cleanup.
    player.RunFrames(1);
    EXPECT_TRUE(container.menuItemContainer->Children().empty());
}

TEST_F(YardTest, SkippingAnHourSendsEveryRestingWorkerBack) {
    auto& nest = AddNearby(Nest, {12, 16}).RequireComponent<HomeBaseScript>();
    auto& gull = dynamic_cast<WorkerItemScript&>(AddNearby(Gull, {12, 16}));
    player.RunFrames(1);
    nest.RestWorker(gull);
    player.RunSeconds(0.5f);

    nest.DEBUG_SkipAnHour();
    // No frame runs after the skip, so the worker has to be sent back within the call itself.
    EXPECT_TRUE(nest.restingWorkers.empty());
    EXPECT_EQ(gull.currentStamina, gull.maxStamina);
}

TEST_F(YardTest, AWorkerSentToRestLaterGoesToItsNestWhenTheFrameEnds) {
    auto& nest = AddNearby(Nest, {12, 16}).RequireComponent<HomeBaseScript>();
    auto& gull = dynamic_cast<WorkerItemScript&>(AddNearby(Gull, {12, 16}));
    player.RunFrames(1);
    const Vector3 start = gull.Owner().Position();
    // If the gull already stood at the nest, its move could not be seen.
    ASSERT_NE(start, nest.Owner().Position());

    gull.RestAfterDelay(nest, 5);
    // Nothing may change inside the call: neither the rest time, nor the position, nor the nest's
    // list.
    EXPECT_EQ(gull.remainingRestTime, WorkerItemScript::NotResting);
    EXPECT_EQ(gull.Owner().Position(), start);
    EXPECT_TRUE(nest.restingWorkers.empty());

    player.RunFrames(1);
    EXPECT_EQ(gull.Owner().Position(), nest.Owner().Position());
    // Still the full 5 seconds, so the frame that starts the rest does not count against it.
    EXPECT_EQ(gull.remainingRestTime, 5) << "not the nest's usual rest";
    EXPECT_FALSE(gull.RequireComponent<BoxCollider>().IsEnabled());
    EXPECT_EQ(nest.restingWorkers.size(), 1u);

    // Emptied by hand so that the full stamina at the end can only come from the rest.
    gull.currentStamina = 0;
    player.RunSeconds(5.1f);
    EXPECT_TRUE(nest.restingWorkers.empty());
    EXPECT_TRUE(gull.RequireComponent<BoxCollider>().IsEnabled());
    EXPECT_EQ(gull.currentStamina, gull.maxStamina);
}

// The walk takes a cell's time per step, but never more than the longest walk.
TEST_F(YardTest, TheCookWalksAPathStepByStepAndThenCallsBack) {
    Tarnia& cook = *Ref(Tarnia::instance());
    const Vector2Int start = cook.BaseItem()->GetGridPoint();
    for (const int steps : {2, 20}) {
        std::vector<Vector2Int> path;
        // The path includes the cell the cook stands on, so 2 steps make 3 cells. Both paths begin
        // at the cell read before the loop.
        for (int i = 0; i <= steps; ++i)
            path.push_back(start + Vector2Int{i, 0});
        bool arrived = false;
        cook.MoveAlongPath(path, [&] { arrived = true; });
        // The smaller of the two times applies. With a speed of 4 and a limit of 3 seconds, for
        // example, 2 steps would take 0.5 seconds and 20 steps 3 instead of 5.
        const float seconds = std::min(static_cast<float>(steps) / cook.moveSpeed, cook.maxMovementTime);
        // Looks a tenth of a second before the expected arrival and a tenth after it, so a walk
        // that is too fast fails as well as one that is too slow.
        player.RunSeconds(seconds - 0.1f);
        EXPECT_FALSE(arrived) << steps;
        player.RunSeconds(0.2f);
        EXPECT_TRUE(arrived) << steps;
        // Checks where the cook is drawn, not her grid cell. Only x matters, because the path runs
        // along it.
        const Vector3 view = cook.BaseItem()->Renderer()->RenderQuadsContainer->Position();
        EXPECT_NEAR(view.x, GridUtil::ToCenter(path.back()).x, 0.01f) << steps;
    }
}

} // namespace
