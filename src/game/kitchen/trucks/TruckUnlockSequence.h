#pragma once

#include "engine/scene/ActionList.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/binding/GenericView.h"

class ApplianceScript;
class DefaultMenu;
class Recipe;
class TimelinePlayer;
class TruckUnlockSequenceView;
class VirtualCamera;

/// The cut-scene that presents a newly repaired food truck, and pays its rewards. It lasts as long as its window.
class TruckUnlockSequence : public Component {
public:
    /// Presents the truck repaired on this level, if there is one, and pays its rewards.
    void Play();
    /// For a signal at the end of the timeline.
    void AnimationCompleted();

    /// The truck's recipes that the player may now cook.
    std::vector<Recipe*> UnlockedRecipes;
    /// One for each currency.
    std::vector<Reward> Rewards;

    /// The timeline played.
    Ref<TimelinePlayer> timeline;
    /// The camera that the view moves to while it plays.
    Ref<VirtualCamera> vcam;
    /// The window opened while it plays; it must have a `TruckUnlockSequenceView`.
    Ref<DefaultMenu> menu;

private:
    void GrantRewards(const ApplianceScript& truck);
    Routine Present();

    Ref<TruckUnlockSequenceView> _view;
};

/// Lets the cut-scene's window bind to its recipes and rewards.
class TruckUnlockSequenceView : public GenericView<TruckUnlockSequence> {
public:
    /// The calls made when the timeline signals its end.
    ActionList onAnimationComplete;
};
