#pragma once

#include "engine/scene/Component.h"

class UnlockArea;

/// A group of land areas. The active clusters of a level together are its land.
class LandCluster : public Component {
public:
    const std::vector<Ref<UnlockArea>>& areas() const { return _areas; }
    /// Registers its areas with the current level's grid. Of two that claim a cell, the later has it.
    void SetupClearedCluster();

    /// Its children are the areas.
    Ref<SceneObject> areasObject;

protected:
    void OnCreated() override;

private:
    std::vector<Ref<UnlockArea>> _areas;
};
