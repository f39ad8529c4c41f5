#pragma once

#include "engine/scene/Component.h"

/// Replaces every loaded scene with the one it names.
class AutoLoadScene : public Component {
public:
    /// The scene, under `Scenes/` and without ".json", that replaces every loaded scene as soon as this is made.
    std::string sceneName;

protected:
    void OnCreated() override;
};
