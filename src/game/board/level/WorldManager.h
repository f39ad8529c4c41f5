#pragma once

#include "core/containers/OrderedMap.h"
#include "core/containers/OrderedSet.h"
#include "engine/scene/Component.h"

class AudioClip;
class BaseItemScript;
class GameLevel;
class GroundManager;
class HomeBaseScript;
struct CameraEvent;
struct ItemData;

/// Whether a level is home or an expedition.
enum class WorldType {
    /// Home, where carried items arrive.
    MERGE,
    /// Its items are carried home when it is left.
    EXPEDITION,
};

/// The items on a level's board. They come and go only through it, so that the grid and the save keep in step.
class WorldManager : public Component {
public:
    using ItemMap = OrderedMap<int64_t, Ref<BaseItemScript>>;

    /// The old and the new selection; either may be null.
    static GameStatic<Event<BaseItemScript*, BaseItemScript*>> SelectedItemChanged;

    /// Builds the grid and its land.
    void Setup(GameLevel& gameLevel);

    /// A new, discovered item on that cell, or without one on any free cell. Null if there is no room or no such item.
    BaseItemScript* AddItem(int itemID, std::optional<Vector2Int> cell = std::nullopt);
    /// An item from a copy of its record. With `addToMergedex` it counts as discovered. Null if it cannot be added.
    BaseItemScript* AddItem(const std::shared_ptr<ItemData>& data, bool addToMergedex);
    void ActivateItem(BaseItemScript& item, const std::shared_ptr<ItemData>& data);
    void DeactivateItem(BaseItemScript& item);
    /// Items remove themselves with `DestroySelf`, which ends here.
    void RemoveItem(BaseItemScript& item);

    /// By instance id, oldest first.
    const ItemMap& ItemInstances() const { return _itemInstances; }
    // Copies, so that a loop may add and remove items.
    std::vector<BaseItemScript*> GetAllItems() const;
    std::vector<BaseItemScript*> GetItemsWithId(int itemId, bool onlyReachable) const;
    int GetCountOfItem(int itemId, bool onlyReachable) const;

    void SetSelectedItem(BaseItemScript* item);
    void OnItemTapDown(const CameraEvent& event);
    void OnItemTapUp(const CameraEvent& event);
    void OnTapGround(const CameraEvent& event);

    /// Shades the land that cannot be walked to from those cells, and discovers the items met on the way.
    void ShadeBasedOnReachability(const std::vector<Vector2Int>& startNodes);
    const OrderedSet<Vector2Int>& ReachableNodes() const { return _reachableNodes; }
    /// A shortest walk over reachable cells, both ends included.
    std::optional<std::vector<Vector2Int>> FindPath(Vector2Int start, Vector2Int dest) const;

    void EnterNormalMode();

    /// Home, or an expedition whose items are carried home.
    WorldType worldType = WorldType::MERGE;
    /// The object that the level's items are put under.
    Ref<SceneObject> ItemsContainer;
    /// Its children are the land clusters.
    Ref<SceneObject> ClusterObject;
    /// The level's home base, where workers rest; set by the home base itself when it appears.
    Ref<HomeBaseScript> homeBase;
    /// The music of the level.
    AudioClip* BGM = nullptr;

    /// Change it with `SetSelectedItem`.
    Ref<BaseItemScript> selectedItem;

private:
    GroundManager& Ground() const;
    /// Fills `_reachableNodes`, and returns the kinds of item that it met.
    std::vector<int> Flood(const std::vector<Vector2Int>& startNodes);

    Ref<GameLevel> _gameLevel;
    ItemMap _itemInstances;
    OrderedSet<Vector2Int> _reachableNodes;
    /// The cells that the flood has shaded.
    OrderedSet<Vector2Int> _shadedNodes;
};
