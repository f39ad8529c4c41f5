#pragma once

#include "game/foundation/persistence/PersistedItemComponent.h"

struct StartingCameraLocationState {
    /// The viewing distance.
    float currentZoomLevel = 0;
};

/// Points the camera at its object when it becomes active, from the distance at which the player last looked.
class StartingCameraLocation : public PersistedMaybeItemComponent<StartingCameraLocationState> {
public:
    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;

    /// How far from the object the camera stands; the player's last zoom replaces it.
    float desiredDistance = 10;

protected:
    void OnEnabled() override { _doMove = true; }

private:
    void OnUpdate() override;
    void RememberDistance();
    static const SceneObject* PlayersView();

    bool _doMove = false;
};
