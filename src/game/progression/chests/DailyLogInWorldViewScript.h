#pragma once

#include "engine/scene/Component.h"

class Animator;
class BaseItemScript;

/// The daily chest as it stands in a level.
class DailyLogInWorldViewScript : public Component {
public:
    /// Collects if the chest is ready, and otherwise opens the list of days.
    void DidTapDailyLogIn();

    /// A direct child, with the collider.
    Ref<SceneObject> clickableObject;
    Ref<SceneObject> idleProgressTimer;
    /// Shown while it is ready. Collected chests come from here.
    Ref<SceneObject> ChestObject;
    Ref<SceneObject> badgeObject;
    Ref<Animator> animator;
    std::string pulseAnimationBool;
    std::string collectAnimationTrigger;
    /// An item with a `Consumable`.
    int ChestItemID = 0;

private:
    void OnUpdate() override;
    void SlideOntoBoard(BaseItemScript& chest) const;
};
