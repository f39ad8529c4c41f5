/*
 * Plays through cooking in a running game: tests stock the pantry, start a recipe on an appliance,
 * finish it, and look for the result in the pantry, on the board or in the order status.
 * Collecting is a step of its own when a finished dish could not be stored. Other tests open
 * windows through scripted commands and compare screen rectangles to see what a pointer covers.
 * Dishes and ingredients share the pantry, so the counts depend on everything a test has added
 * before.
 */
#include "KitchenTest.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/kitchen/cards/CraftingRecipeView.h"
#include "game/kitchen/cooking/ApplianceMenu.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/kitchen/travel/ExpeditionButton.h"
#include "game/kitchen/travel/ExpeditionMenu.h"
#include "game/menus/UIManager.h"
#include "game/menus/widgets/UIPointer.h"

namespace {

class CookingTest : public KitchenTest {
protected:
    // Asks about a single unit of the item. The result describes that moment only, so tests ask
    // again after every step.
    static OrderStatusInfo StatusOf(int id) {
        return AppInterface::OrderStatusManager->GetOrderStatus(Template(id), 1);
    }
};

TEST_F(CookingTest, TakesIngredientsOnlyWhenItCanStart) {
    Pantry().AddItemID(Strawberry, 1);
    Oven().TryToCraft(RecipeNamed("Berry Jam"));
    EXPECT_FALSE(Oven().IsCooking());

    // This makes four strawberries, as the failed attempt took none. The jam uses two, and the
    // second attempt finds the oven busy and takes nothing, so two remain.
    Pantry().AddItemID(Strawberry, 3);
    Oven().TryToCraft(RecipeNamed("Berry Jam"));
    Oven().TryToCraft(RecipeNamed("Berry Jam"));
    EXPECT_TRUE(Oven().IsCooking());
    EXPECT_EQ(Pantry().GetCountOfItem(Strawberry), 2);
}

TEST_F(CookingTest, AFullPantryKeepsTheDishUntilThereIsRoom) {
    StartCooking(Oven(), "Berry Jam");
    // The eggs go in after cooking has started and fill the pantry, so the finished jam has
    // nowhere to go and stays in the oven.
    Pantry().AddItemID(Egg, 40);
    Oven().CompleteNow();
    EXPECT_TRUE(Oven().IsCookingReady());
    Drive("wait until text \"Storage Full!\"");

    // One egg less makes room for the one jam, and the tap tries the collection again.
    Pantry().RemoveItemID(Egg, 1);
    Oven().DidTapItemUi();
    EXPECT_FALSE(Oven().IsCooking());
    EXPECT_EQ(Pantry().GetCountOfItem(BerryJam), 1);
}

TEST_F(CookingTest, YieldsWithoutAFreeCellGoToTheBubble) {
    auto& pot = Placed<ApplianceScript>(SoupPotItem);
    StartCooking(pot, "Chick Mash");
    // One cell stays free for a dish that yields two chicks: the first takes the cell and the
    // second goes to the bubble. The chicks are counted after filling, so only the yield makes a
    // difference.
    FillBoard(1);
    const int chicks = CountOnBoard(Chick);
    pot.CompleteNow();
    EXPECT_EQ(CountOnBoard(Chick), chicks + 1);
    EXPECT_EQ(GameLevel::Current()->overflowBubble->Count(), 1);
}

TEST_F(CookingTest, ScrapsStopAtTheirLimit) {
    // Ten scraps and five more would be 15, but the pantry stops at 12.
    RecipeNamed("Berry Jam").kitchenScraps = 5;
    Pantry().AddItemID(Scraps, 10);
    StartCooking(Oven(), "Berry Jam");
    Oven().CompleteNow();
    EXPECT_EQ(Pantry().GetCountOfItem(Scraps), 12);
}

TEST_F(CookingTest, ASavedRecipeThatIsGoneLeavesTheApplianceIdle) {
    StartCooking(Oven(), "Berry Jam");
    // The state is copied so that the bad index does not touch the oven before LoadState gets it.
    auto saved = std::make_shared<ApplianceState>(*Oven().SharedState());
    saved->cookingRecipeIndex = 99;

    ExpectError("which it no longer has");
    Oven().LoadState(Value(saved));
    EXPECT_FALSE(Oven().IsCooking());
    // The notice for the dish must go along with it, or it would announce a dish that is no longer
    // cooking.
    EXPECT_FALSE(Oven().SharedState()->notification.IsValid());
}

TEST_F(CookingTest, OrderStatusFollowsADishFromIngredientsToServing) {
    EXPECT_EQ(StatusOf(Strawberry).status, OrderStatus::NoRecipe);
    EXPECT_EQ(StatusOf(BerryJam).status, OrderStatus::MissingIngredient);
    Pantry().AddItemID(Strawberry, 2);
    EXPECT_EQ(StatusOf(BerryJam).status, OrderStatus::ReadyToCook);
    // Pancakes need jam, which can itself be cooked by now. The status therefore carries the
    // recipe for the jam and not the one for the pancakes.
    EXPECT_EQ(StatusOf(Pancakes).status, OrderStatus::CookMissingIngredient);
    EXPECT_EQ(StatusOf(Pancakes).recipe, &RecipeNamed("Berry Jam"));

    Oven().TryToCraft(RecipeNamed("Berry Jam"));
    EXPECT_EQ(StatusOf(BerryJam).status, OrderStatus::Cooking);
    // A busy oven is reported ahead of missing ingredients; the last line asks for the same dish
    // with the oven free and gets the other answer.
    EXPECT_EQ(StatusOf(SunnyEggs).status, OrderStatus::AllAppliancesBusy);
    Skip(60);
    EXPECT_EQ(StatusOf(BerryJam).status, OrderStatus::FinishedCooking);
    Oven().DidTapItemUi();
    EXPECT_EQ(StatusOf(BerryJam).status, OrderStatus::ReadyToServe);
    EXPECT_EQ(StatusOf(SunnyEggs).status, OrderStatus::MissingIngredient);
}

TEST_F(CookingTest, AnOvenOnAnotherIslandIsFoundOnTheTravelMap) {
    TravelTo(SceneManifest::Instance()->Find(Cove));
    const OrderStatusInfo status = StatusOf(BerryJam);
    EXPECT_EQ(status.status, OrderStatus::ApplianceInOtherLevel);
    EXPECT_EQ(status.applianceLevel, SceneManifest::Instance()->Home().unlockId);

    OrderStatusInfo::GoToAppliance(status);
    const ExpeditionMenu* map = AppInterface::UIManager->GetMenuOfType<ExpeditionMenu>();
    ASSERT_TRUE(map);
    // The pointer is attached below the icon of a button, so counting children shows which island
    // is marked. Home is button 0.
    const auto pointers = [&](int button) { return map->levelButtons.at(button)->icon->Owner().ChildCount(); };
    EXPECT_EQ(pointers(0), 1);
    EXPECT_EQ(pointers(1), 0);
}

TEST_F(CookingTest, AnApplianceRemovedForGoodIsForgotten) {
    EXPECT_EQ(StatusOf(BerryJam).applianceInstance, Oven().BaseItem()->instanceID);
    // Once removed for good, the oven must not be remembered as standing on another island, so the
    // status is MissingAppliance.
    Oven().BaseItem()->DestroySelf(true, false);
    EXPECT_EQ(StatusOf(BerryJam).status, OrderStatus::MissingAppliance);
}

TEST_F(CookingTest, TheWindowOfAnApplianceThatHasGoneClosesWhenItIsUsed) {
    Drive("tap item \"Oven\"\nwait until window ApplianceMenu");
    const std::vector<ApplianceMenu*> windows = SceneManager::FindAll<ApplianceMenu>();
    ASSERT_EQ(windows.size(), 1);
    Oven().BaseItem()->DestroySelf(true, false);
    player.RunFrames();
    // The window is still open but its oven is gone. The button must close it and not go on to
    // open the recipe window.
    windows.front()->RecipesButtonPressed();
    Drive("wait 1\nexpect no window ApplianceMenu\nexpect no window CompendiumMenu");
}

// The pantry holds nothing for these dishes, so the pointer sits on the card itself and its parent
// is the card.
TEST_F(CookingTest, APointerAtADishThatCannotBeCookedShowsWholeOnItsCard) {
    // The first card of the list, and one that the list scrolls to.
    for (const char* name : {"Berry Jam", "Apple Pie"}) {
        Oven().OpenMenuAndHighlightRecipe(RecipeNamed(name));
        Drive("wait 0.5");
        const std::vector<UIPointer*> pointers = SceneManager::FindAll<UIPointer>();
        ASSERT_EQ(pointers.size(), 1) << name;
        SceneObject& card = *pointers.front()->Owner().Parent();
        const Rect arrow = RectTransform::Of(pointers.front()->arrowImage->Owner()).ScreenRect();
        const Rect list = RectTransform::Of(card.GetComponentInParent<ScrollView>()->Owner()).ScreenRect();
        // An intersection equal to the arrow means that the arrow lies wholly inside. The card
        // alone is not enough, because the list cuts off what reaches past its edge.
        EXPECT_EQ(arrow.Intersection(RectTransform::Of(card).ScreenRect()), arrow) << name;
        EXPECT_EQ(arrow.Intersection(list), arrow) << name;
        // The window must be gone before the next dish, or its pointer would be counted as well.
        Drive("back\nwait until no window ApplianceMenu");
    }
}

TEST_F(CookingTest, APointerAtACookButtonLeavesTheIngredientsAndTheTimeInSight) {
    // Pancakes take three ingredients, as many as a card's row holds on a phone.
    Drive("size 720x1280\ncall PlayerLevelManager.GainExp 100\nwait 1");
    Recipe& pancakes = RecipeNamed("Pancakes");
    AppInterface::RecipeUnlockManager->UnlockRecipe(pancakes);
    // With every ingredient in stock the dish can be cooked, which moves the pointer from the card
    // to the cook button.
    for (const auto& [item, count] : pancakes.IngredientQuantities())
        Pantry().AddItemID(item->uniqueId, count);
    Drive("call UIManager.CloseAllNonOverlayWindows\nwait 1");
    Oven().OpenMenuAndHighlightRecipe(pancakes);
    Drive("wait 0.5");
    const std::vector<UIPointer*> pointers = SceneManager::FindAll<UIPointer>();
    ASSERT_EQ(pointers.size(), 1);
    const SceneObject& card = pointers.front()->Owner().GetComponentInParent<CraftingRecipeView>()->Owner();
    ASSERT_EQ(card.Find("Details/Name")->RequireComponent<Text>().GetText(), "Pancakes");
    ASSERT_NE(pointers.front()->Owner().Parent()->GetComponent<Button>(), nullptr) << "it points at the cook button";
    SceneObject* time = card.Find("Dish/Time/Label");
    ASSERT_NE(time, nullptr) << "the card shows its cooking time";
    std::vector<Rect> inSight{RectTransform::Of(*time).ScreenRect()};
    for (SceneObject* slot : card.Find("Details/Ingredients")->Children())
        inSight.push_back(RectTransform::Of(*slot).ScreenRect());
    // Three ingredient slots and the time label. A card with fewer slots would make the checks
    // below pass too easily.
    ASSERT_EQ(inSight.size(), 4);

    // Over a whole swing of the arrow.
    for (int step = 0; step < 10; ++step) {
        // Measured anew at each step because the arrow moves; ten steps of 0.08 cover 0.8 seconds.
        const Rect arrow = RectTransform::Of(pointers.front()->arrowImage->Owner()).ScreenRect();
        for (const Rect& rect : inSight)
            EXPECT_FALSE(arrow.Overlaps(rect)) << "at step " << step;
        Drive("wait 0.08");
    }
}

TEST_F(CookingTest, AnItemBadgeMarksCookingWithNoPictureThatAnItemHas) {
    // A mark that is also a dish's picture reads as that dish where its timer stands beside it.
    const auto pictureOf = [](const Sprite* sprite) -> std::string {
        if (!sprite)
            return {};
        // A sprite's own emoji counts first, then that of its only layer. With several layers no
        // single one stands for the picture, so the result is empty.
        if (!sprite->emoji.empty() || sprite->layers.size() != 1)
            return sprite->emoji;
        return sprite->layers.front().emoji;
    };
    const SceneObject& badge = Content::Load<SceneObject>("Overlays/ItemBadge");
    for (const char* mark : {"Body/Complete/Mark", "Body/Cook/Mark", "Body/Cooking/Mark"}) {
        const SceneObject* object = badge.Find(mark);
        ASSERT_NE(object, nullptr) << mark;
        const std::string picture = pictureOf(object->RequireComponent<Image>().sprite);
        // An empty picture would equal that of every item without an emoji, so such a mark is
        // passed over.
        if (picture.empty())
            continue;
        for (const BaseItemScript* item : ItemFactory::AllItems())
            EXPECT_NE(pictureOf(item->Icon()), picture) << mark << " looks like " << item->displayName;
    }
}

// The order status also knows appliances on other islands, but this lookup does not: the same jam
// gives the oven at home and null after travelling. Flour gives null even at home, as no appliance
// there makes it.
TEST_F(CookingTest, TheApplianceThatMakesADishIsLookedForOnThisIslandOnly) {
    OrderStatusManager& orders = *AppInterface::OrderStatusManager;
    EXPECT_EQ(orders.GetApplianceThatMakesItem(Template(BerryJam)), &Oven());
    EXPECT_EQ(orders.GetApplianceThatMakesItem(Template(Flour)), nullptr);

    TravelTo(SceneManifest::Instance()->Find(Cove));
    EXPECT_EQ(orders.GetApplianceThatMakesItem(Template(BerryJam)), nullptr);
}

} // namespace
