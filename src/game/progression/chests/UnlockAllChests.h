#pragma once

#include "engine/scene/Component.h"

/// Ends the countdown of every reward chest, and is gone as soon as it appears.
class UnlockAllChests : public Component {
public:
    /// The effect made on each chest that it opens.
    Ref<SceneObject> unlockVFX;

protected:
    void OnStart() override;
    void OnDestroyed() override;
};
