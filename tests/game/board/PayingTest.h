/*
 * Gives tests about costs and payouts short ways to read the player's purse and stored items, and
 * to break into a running game. The reads go through the managers of AppInterface on each call, so
 * a test takes one before an action and another after it and compares them. The interruptions are
 * a crash right after a save and a trip to another level and back.
 */
#pragma once

#include "game/board/BoardTest.h"
#include "game/board/items/ItemFactory.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/progression/level/PlayerLevelManager.h"

/// The empty field, for things that cost and pay: the player's purse, and ways to interrupt them.
class PayingTest : public BoardTest {
protected:
    static int Gold() { return AppInterface::CurrencyManager->GoldAmount(); }
    static int Energy() { return AppInterface::EnergyManager->CurrentEnergy(); }
    static int Experience() { return AppInterface::PlayerLevelManager->CurrentExperience(); }
    static StoredItemManager& Pantry() { return *AppInterface::StoredItemManager; }
    static int Stored(int itemId) { return ItemFactory::GetPrefabBaseItem(itemId)->StoredQuantity(); }
    static int Count(int itemId) { return Items().GetCountOfItem(itemId, false); }

    template <class T>
    static T& At(Vector2Int cell) {
        return Ref<BaseItemScript>(Ground().GetItemInPosition(cell))->RequireComponent<T>();
    }

    static int Notifications(const std::string& text) {
        // Only notifications still queued with exactly this text are counted, so a part of a text
        // does not match.
        return static_cast<int>(std::ranges::count(AppInterface::NotificationManager->QueuedNotifications(), text,
                                                   &QueuedNotification::text));
    }

    /// The game dies just after a periodic save, with no chance to tidy up.
    void SaveAndCrash() {
        AppInterface::PersistenceManager->DoSave();
        player.Start();
    }

    void TravelAndReturn() {
        constexpr int Cove = 1;
        // The trip ends at home, so the test goes on in the level where it began.
        for (SceneManifestEntry* level : {SceneManifest::Instance()->Find(Cove), &SceneManifest::Instance()->Home()}) {
            SceneTransitionManager& scenes = *AppInterface::SceneTransitionManager;
            scenes.GoToGameLevel(level, /*transition=*/false);
            // Waits until the level is current and its board is up, for at most ten seconds. A
            // failure here leaves only this helper, not the test that called it.
            ASSERT_TRUE(player.RunUntil([&] { return scenes.CurrentScene() == level && Player::IsOnBoard(); }, 10));
        }
    }
};
