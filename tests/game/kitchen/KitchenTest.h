/*
 * Gives the kitchen tests a started game on the home island and short ways to its board, pantry,
 * recipes and clock. The helpers reach the current level and managers through GameLevel and
 * AppInterface at each call, so they need a running game but stay valid after a restart or a
 * journey. Tests usually arrange the board or pantry, act on a component found with Placed, and
 * let time pass with Skip.
 */
#pragma once

#include "engine/content/Content.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "support/game/GameTest.h"

/// A new game on the home island, with its kitchen at hand.
class KitchenTest : public GameTest {
protected:
    // These numbers must equal the uniqueId values in the content, because items are looked up by
    // them. OvenItem cannot be called Oven, since a function of this class has that name.
    enum ItemId {
        Flour = 103,
        Egg = 111,
        Chick = 112,
        Rooster = 114,
        BerryPatch = 302,
        WishingWell = 305,
        WildBush = 306,
        Strawberry = 311,
        Blueberries = 313,
        Scraps = 319,
        OvenItem = 320,
        SoupPotItem = 321,
        BerryJam = 331,
        SunnyEggs = 332,
        Pancakes = 334,
    };

    void SetUp() override { player.Start(); }

    static WorldManager& World() { return *GameLevel::Current()->World(); }
    static StoredItemManager& Pantry() { return *AppInterface::StoredItemManager; }
    // This is the shared prefab, not an item on the board, so changing it would reach beyond one
    // item.
    static BaseItemScript& Template(int id) { return *Ref(ItemFactory::GetPrefabBaseItem(id)); }
    static int CountOnBoard(int id) { return World().GetCountOfItem(id, false); }

    template <class T>
    static T& Placed(int id) {
        // Takes the first match when several stand on the board, and at(0) throws when there is
        // none.
        return World().GetItemsWithId(id, false).at(0)->RequireComponent<T>();
    }
    static ApplianceScript& Oven() { return Placed<ApplianceScript>(OvenItem); }

    // Returns the loaded recipe itself, not a copy, so tests can compare its address.
    static Recipe& RecipeNamed(const std::string& name) {
        for (const RecipeSet* set : Content::LoadAll<RecipeSet>("Recipes")) {
            for (const auto& recipe : set->recipes) {
                if (recipe->name == name)
                    return *recipe;
            }
        }
        throw std::out_of_range("No recipe is named " + name);
    }

    /// Stores what the recipe needs and starts it.
    static void StartCooking(ApplianceScript& appliance, const std::string& name) {
        Recipe& recipe = RecipeNamed(name);
        for (const auto& [item, count] : recipe.IngredientQuantities())
            Pantry().AddItemID(item->uniqueId, count);
        appliance.TryToCraft(recipe);
    }

    static void FillBoard(int cellsToLeave) {
        const GroundManager& ground = *GameLevel::Current()->Ground();
        // Each rooster takes a cell, so the loop ends when no free one is found.
        while (const auto cell = ground.GetRandomFreeGridPointForItem({1, 1}, GroundType::Default))
            World().AddItem(Rooster, cell);
        // Only roosters are removed again, so cellsToLeave must not exceed their number.
        for (int i = 0; i < cellsToLeave; ++i)
            World().GetItemsWithId(Rooster, false).back()->DestroySelf(false, false);
    }

    static constexpr int Cove = 1;

    void TravelTo(SceneManifestEntry* level) {
        SceneTransitionManager& scenes = *AppInterface::SceneTransitionManager;
        scenes.GoToGameLevel(level, /*transition=*/false);
        // A failed assertion leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(player.RunUntil([&] { return scenes.CurrentScene() == level && Player::IsOnBoard(); }, 10));
    }

    void Skip(double seconds) {
        player.SkipSeconds(seconds);
        // Gives the scripts frames in which to act on the time that was skipped.
        player.RunFrames(2);
    }
};
