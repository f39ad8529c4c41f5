#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/clips/ClipPlayer.h"

/// One thing an animator can be doing. With neither a flag nor a trigger, it is what plays when nothing else does.
struct AnimatorState {
    /// Needed only if another state's `from` names it.
    std::string name;
    /// The movement this state plays; null holds the pose that the last state left.
    AnimationClip* clip = nullptr;
    /// Plays while this flag is set. Of several, the first listed wins.
    std::string flag;
    /// Plays once when this trigger fires.
    std::string trigger;
    /// The trigger leads here only from the state of that name, and waits until that has played.
    std::string from;
    /// A triggered state stays at its end until the next trigger, and its pose is never undone.
    bool hold = false;
};

/// Plays clips on its object, as flags and triggers ask. A name that no state uses does nothing.
class Animator : public PlayingComponent {
public:
    /// Sets or clears a flag, so that the first state that names a set flag plays.
    void SetBool(std::string name, bool value);
    bool GetBool(std::string_view name) const;
    /// Fires a trigger once; the state that names it plays at the next chance and the trigger is used up.
    void SetTrigger(std::string name);

    /// Null while no state applies.
    const AnimatorState* CurrentState() const { return _state; }

    /// What it can play, each with the flag or trigger that starts it; the first with neither is the resting state.
    std::vector<AnimatorState> states;
    /// Seconds in which one state's pose gives way to the next one's.
    float blendTime = 0.12f;

protected:
    void OnEnabled() override;
    void Advance(float seconds) override;

private:
    const AnimatorState* TakeTrigger();
    const AnimatorState* RestingState() const;
    bool HasPlayed() const;
    void Enter(const AnimatorState* state);

    std::vector<std::string> _flags;
    std::vector<std::string> _triggers;
    const AnimatorState* _state = nullptr;
    ClipPlayer _player;
    float _time = 0;
};
