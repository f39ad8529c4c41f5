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
    /// The countdown, shown once the tutorial has come far enough for the chest.
    Ref<SceneObject> idleProgressTimer;
    /// Shown while it is ready. Collected chests come from here.
    Ref<SceneObject> ChestObject;
    /// Shown while the chest is ready to collect.
    Ref<SceneObject> badgeObject;
    /// Plays the chest's animations.
    Ref<Animator> animator;
    /// The animator's flag that is set while the chest is ready.
    std::string pulseAnimationBool;
    /// The animator's trigger set when the chest is collected.
    std::string collectAnimationTrigger;
    /// An item with a `Consumable`.
    int ChestItemID = 0;

private:
    void OnUpdate() override;
    void SlideOntoBoard(BaseItemScript& chest) const;
};
