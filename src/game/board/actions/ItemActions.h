#pragma once

#include "engine/scene/Component.h"
#include "game/board/level/GroundType.h"

class BaseItemScript;

// What designers put into scenes, timelines and items to act on the board.

/// Creates items, once, and then goes.
class CreateItems : public Component {
public:
    void Activate();

    /// Made under the level's item container.
    std::vector<Ref<SceneObject>> permanentsToCreate;
    /// Paired by position.
    std::vector<int> itemIDsToCreate;
    std::vector<Vector3> itemLocations;
    GroundType groundTypeToSpawnOn = GroundType::Default;
    /// The items turn to face the world's origin.
    bool offGrid = false;
    bool autoActivate = true;
    bool addToStorage = false;
    Ref<SceneObject> vfxObject;

protected:
    void OnStart() override;

private:
    void Place(int id, Vector3 location) const;
};

/// Destroys items of one kind as it goes, which it does as soon as it starts.
class DestroyItems : public Component {
public:
    static constexpr int All = -1;

    int itemIDToDestroy = -1;
    int numToDestroy = All;
    bool isPermanent = true;
    bool playEffects = false;

protected:
    void OnStart() override { Destroy(Owner()); }
    void OnDestroyed() override;
};

/// Taps items for the player: the first that can be reached, or all of them.
class AutoTapItem : public Component {
public:
    void Activate();

    std::vector<Ref<BaseItemScript>> itemsToTap;
    bool tapAllReachable = false;
};

/// On an expedition, sends one item home as its own item appears.
class SuckInItemOnStart : public Component {
public:
    Ref<BaseItemScript> itemToSuckIn;

protected:
    void OnStart() override;
};
