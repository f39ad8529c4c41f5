#pragma once

#include "engine/render/LandRenderer.h"

/// Draws all the land areas below its object as one island.
class IslandRenderer : public LandRenderer {
protected:
    void OnStart() override;
};
