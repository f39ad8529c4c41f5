#pragma once

#include "game/board/items/ItemData.h"
#include "game/foundation/persistence/PersistedObject.h"

class BaseItemScript;

struct ItemTransportManagerState {
    ItemDataList storedItems;
};

/// Carries the items gathered on an expedition home, where they fly out of the food truck.
class ItemTransportManager : public PersistedManager<ItemTransportManagerState> {
public:
    /// The size of an icon that flies to or from the board.
    static constexpr float IconScale = 4;

    void StoreItem(BaseItemScript& item);
    /// Takes every item that can be carried off the current level.
    void SaveItems();
    void LoadItems();
    /// Only the assistant cooks.
    void LoadImmediateItems();

    /// Places the records near `source`, several plain items of a kind as one barrel, and leaves in the list those
    /// that found no room. Returns the delay after the last icon has set off.
    static float SpawnItemList(ItemDataList& records, SceneObject* source, float delay, bool useDoobers);
    /// Null if there is no room.
    static BaseItemScript* SpawnItem(const std::shared_ptr<ItemData>& record, SceneObject* source, float delay,
                                     bool spawnDoober);
    static void AddItemToOverflow(std::shared_ptr<ItemData> record, SceneObject* source, float delay);

    /// Seconds after arriving home before the carried items start to fly out.
    float loadDelay = 1;
    /// A consumable that holds several plain items of one kind when they are placed together; empty places each item
    /// alone.
    Ref<BaseItemScript> barrelTemplate;

private:
    void Take(BaseItemScript& item);
};
