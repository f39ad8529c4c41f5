#pragma once

#include "engine/scene/Component.h"
#include "game/board/level/GroundType.h"

class BaseItemScript;

// What designers put into scenes, timelines and items to act on the board.

/// Creates items, once, and then goes.
class CreateItems : public Component {
public:
    /// Makes the items now and then goes; done by itself at the start with `autoActivate`.
    void Activate();

    /// Made under the level's item container.
    std::vector<Ref<SceneObject>> permanentsToCreate;
    /// Paired by position.
    std::vector<int> itemIDsToCreate;
    /// Where each item of `itemIDsToCreate` goes, as x and z in cells; the nearest free cell if that one is taken.
    std::vector<Vector3> itemLocations;
    /// The kinds of ground on which a free cell is looked for.
    GroundType groundTypeToSpawnOn = GroundType::Default;
    /// The items turn to face the world's origin.
    bool offGrid = false;
    /// Makes the items as soon as it starts; otherwise only when `Activate` is called.
    bool autoActivate = true;
    /// Puts the items of `itemIDsToCreate` in the pantry instead of on the board.
    bool addToStorage = false;
    /// An effect made at each wanted cell as its item appears; empty makes none.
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

    /// The `uniqueId` of the kind of item to destroy.
    int itemIDToDestroy = -1;
    /// How many of them at most; -1 destroys them all.
    int numToDestroy = All;
    /// They are gone for good; false when they only move elsewhere, such as into the pantry.
    bool isPermanent = true;
    /// Each plays its destroy effect as it goes.
    bool playEffects = false;

protected:
    void OnStart() override { Destroy(Owner()); }
    void OnDestroyed() override;
};

/// Taps items for the player: the first that can be reached, or all of them.
class AutoTapItem : public Component {
public:
    /// Taps the first reachable item of the kinds listed, or every one with `tapAllReachable`.
    void Activate();

    /// The kinds of item to tap, in order; each must be tappable.
    std::vector<Ref<BaseItemScript>> itemsToTap;
    /// Taps every reachable item of those kinds, not only the first.
    bool tapAllReachable = false;
};

/// On an expedition, sends one item home as its own item appears.
class SuckInItemOnStart : public Component {
public:
    /// The kind of item sent home; the first reachable one on the board goes.
    Ref<BaseItemScript> itemToSuckIn;

protected:
    void OnStart() override;
};
