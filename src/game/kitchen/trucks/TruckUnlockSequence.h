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
    void Play();
    /// For a signal at the end of the timeline.
    void AnimationCompleted();

    std::vector<Recipe*> UnlockedRecipes;
    /// One for each currency.
    std::vector<Reward> Rewards;

    Ref<TimelinePlayer> timeline;
    Ref<VirtualCamera> vcam;
    Ref<DefaultMenu> menu;

private:
    void GrantRewards(const ApplianceScript& truck);
    Routine Present();

    Ref<TruckUnlockSequenceView> _view;
};

/// Lets the cut-scene's window bind to its recipes and rewards.
class TruckUnlockSequenceView : public GenericView<TruckUnlockSequence> {
public:
    ActionList onAnimationComplete;
};
