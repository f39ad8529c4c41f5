#pragma once

#include "engine/content/Asset.h"
#include "game/menus/DefaultMenu.h"

class Text;

/// A source of rewards while the player is away.
class IdleMineData : public Asset {
public:
    int id = 0;
    std::vector<int> itemGainIDs;
    std::vector<int> itemGainValues;
    float valuePerSecond = 0;
    Ref<SceneObject> modelPrefab;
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

    void SetDuration(int seconds);

    Ref<Text> durationText;
};

/// Removes its object as soon as it starts.
class AddIdleValue : public Component {
public:
    int valueAmount = 0;

protected:
    void OnStart() override { Destroy(Owner()); }
};
