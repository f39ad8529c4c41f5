#pragma once

#include "engine/scene/Component.h"

class AreaBlocker;
class BaseItemScript;
class GroundManager;
class Interstitial;
class ItemOverflowBubble;
class MergeBonusManager;
class TimelinePlayer;
class TruckUnlockSequence;
class WorldManager;

/// The root of a level scene and the hub of its board. A scene transition sets it up, enters it a frame later, and
/// exits and tears it down before the scene is unloaded.
class GameLevel : public Component {
public:
    /// Empty between levels.
    static const Ref<GameLevel>& Current() { return _current; }
    static void SetCurrent(GameLevel* level) { _current = level; }
    /// Of the current level; 0 without one.
    static int ItemCount();

    const Ref<WorldManager>& World() const { return _world; }
    const Ref<GroundManager>& Ground() const { return _ground; }
    const Ref<::MergeBonusManager>& MergeBonusManager() const { return _mergeBonusManager; }
    /// The inactive ones too.
    const std::vector<Ref<AreaBlocker>>& Blockers() const { return _blockers; }

    virtual void Setup();
    virtual void NotifyEnter();
    virtual void NotifyExit();
    virtual void TearDown();
    bool IsTearingDown() const { return _isTearingDown; }

    void SetupItems();
    void LoadSavedItems();
    /// Makes a new item for each one placed under `defaultItemsParent`.
    void SetupDefaultItems();
    void CheckPersistedComponentIDs() const;

    void UpdateReachability();
    void UpdateBlockersReachability();

    // Carried items that wait for the food truck to be freed: first the assistant cooks, then the rest.
    void LoadImmediateItems();
    void LoadPendingTransportedItems(float delay = 0);

    virtual bool IsThereAnythingToDo() const;
    /// The same, worked out again only after the board has changed.
    bool AnythingToDo();
    void SetAnythingToDoDirty() { _anythingToDo.reset(); }

    /// The first key item whose chain the player cannot finish yet, or null.
    BaseItemScript* CurrentKeyItem() const;

    Event<> Entered;
    Event<> Exited;

    /// The key of its save file and of its entry in the scene manifest.
    int unlockId = -1;
    /// Land that cannot be reached from `reachabilityStartLocations` is shaded.
    bool useReachability = true;
    /// The cells from which the player's reach is worked out.
    std::vector<Vector2Int> reachabilityStartLocations;
    /// Holds the items of the first visit. They stay switched off, and copies go on the board.
    Ref<SceneObject> defaultItemsParent;
    /// The first items of the chains that the level is about, in order; a key-item dummy becomes one of the first whose
    /// chain cannot be finished yet.
    std::vector<Ref<BaseItemScript>> keyItems;
    /// Where items go that find no room on the board.
    Ref<ItemOverflowBubble> overflowBubble;
    /// Played as the player travels in.
    Ref<TimelinePlayer> introCutscene;
    /// Not played by the game yet; the way out shows `outInterstitial`.
    Ref<TimelinePlayer> outroCutscene;
    /// Shown as the player travels away.
    Ref<Interstitial> outInterstitial;
    /// Played when a food truck is repaired here.
    Ref<TruckUnlockSequence> truckUnlockSequence;

protected:
    GameLevel() = default;

    void OnCreated() override;
    void PlayBackgroundMusic() const;

private:
    void StartBlockers();
    void OnItemUpdated(const BaseItemScript& item);
    void OnBlockerStopped();
    bool IsHome() const;

    static GameStatic<Ref<GameLevel>> _current;

    Ref<WorldManager> _world;
    Ref<GroundManager> _ground;
    Ref<::MergeBonusManager> _mergeBonusManager;
    std::vector<Ref<AreaBlocker>> _blockers;
    std::optional<bool> _anythingToDo;
    bool _isTearingDown = false;
    bool _isWaitingToTransportItems = false;
};

/// The home level: it plays its music and shows the game's overlay as it opens.
class HomeLevel : public GameLevel {
public:
    void Setup() override;
};

/// A level that the player travels to; it plays its music as it opens.
class ExpeditionLevel : public GameLevel {
public:
    void Setup() override;
};
