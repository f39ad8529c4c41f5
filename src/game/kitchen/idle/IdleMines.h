#pragma once

#include "engine/content/Asset.h"
#include "game/menus/DefaultMenu.h"

class Text;

/// A source of rewards while the player is away.
class IdleMineData : public Asset {
public:
    /// The order in which the mines are listed.
    int id = 0;
    /// Not read by the game yet.
    std::vector<int> itemGainIDs;
    /// Not read by the game yet.
    std::vector<int> itemGainValues;
    /// Not read by the game yet.
    float valuePerSecond = 0;
    /// Not read by the game yet.
    Ref<SceneObject> modelPrefab;
    /// Not read by the game yet.
    Ref<SceneObject> valueReadoutPrefab;
};

namespace IdleMineCollection {

/// Everything in the folder "IdleMines", by id.
std::vector<IdleMineData*> All();

} // namespace IdleMineCollection

/// Tells how long the player was away.
class IdlePopupWindow : public DefaultMenu {
public:
    static std::string DurationText(int seconds);

    /// Shows that many seconds as "1h 5m 3s", "5m 3 s" or "3s".
    void SetDuration(int seconds);

    /// Shows how long the player was away.
    Ref<Text> durationText;
};

/// Removes its object as soon as it starts.
class AddIdleValue : public Component {
public:
    /// Not read by the game.
    int valueAmount = 0;

protected:
    void OnStart() override { Destroy(Owner()); }
};
