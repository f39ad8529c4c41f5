#pragma once

#include "engine/scene/Component.h"

/// A button that wears a badge while something behind it wants the player's attention.
class BadgableButton : public Component {
public:
    virtual bool IsBadged() const = 0;

    /// The badge.
    Ref<SceneObject> badgeIcon;

protected:
    void OnCreated() override;
    void OnUpdate() override;
};
