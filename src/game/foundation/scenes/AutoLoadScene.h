#pragma once

#include "engine/scene/Component.h"

/// Replaces every loaded scene with the one it names.
class AutoLoadScene : public Component {
public:
    std::string sceneName;

protected:
    void OnCreated() override;
};
