/*
 * Picks the state whose clip plays and feeds that clip time. `SetBool` and `SetTrigger` only
 * record names and wake the component; the choice is made in `Advance`, where a usable trigger
 * goes before the state that the flags ask for. When the player no longer moves, the animator
 * sleeps until it is woken again.
 */
#include "engine/animation/Animator.h"

#include "core/reflection/Describe.h"
#include "engine/animation/clips/AnimationClip.h"

#include <algorithm>

DESCRIBE(AnimatorState)
    .Field("name", &AnimatorState::name)
    .Field("clip", &AnimatorState::clip)
    .Field("flag", &AnimatorState::flag)
    .Field("trigger", &AnimatorState::trigger)
    .Field("from", &AnimatorState::from)
    .Field("hold", &AnimatorState::hold);

DESCRIBE(Animator)
    .Field("states", &Animator::states)
    .Field("blendTime", &Animator::blendTime)
    .Method("SetBool", &Animator::SetBool)
    .Method("SetTrigger", &Animator::SetTrigger);

void Animator::SetBool(std::string name, bool value) {
    // `_flags` lists the names that are set, each once, because a call that changes nothing ends
    // here.
    if (name.empty() || GetBool(name) == value)
        return;
    if (value)
        _flags.push_back(std::move(name));
    else
        std::erase(_flags, name);
    Wake();
}

bool Animator::GetBool(std::string_view name) const {
    return std::ranges::count(_flags, name) > 0;
}

void Animator::SetTrigger(std::string name) {
    if (name.empty() || std::ranges::count(_triggers, name) > 0)
        return;
    _triggers.push_back(std::move(name));
    Wake();
}

void Animator::OnEnabled() {
    Wake();
}

void Animator::Advance(float seconds) {
    // A triggered state keeps the flags out until its clip has played, or for good if it holds.
    // This is judged before the new time is added, so a clip of 0.5 s that reaches 0.5 in this
    // frame gives way in the next.
    const bool triggerRules = _state && !_state->trigger.empty() && (_state->hold || !HasPlayed());
    if (const AnimatorState* triggered = TakeTrigger())
        Enter(triggered);
    else if (!triggerRules && RestingState() != _state)
        Enter(RestingState());

    if (!_player.IsMoving())
        return Sleep();
    _time += seconds;
    _player.Show(_time);
}

const AnimatorState* Animator::TakeTrigger() {
    for (const AnimatorState& state : states) {
        const bool reachable = state.from.empty() || (_state && _state->name == state.from && HasPlayed());
        // Firing a holding state's trigger again can only lead on, never back to the start.
        const bool leadsBack = state.from.empty() && _state && _state->trigger == state.trigger && _state->hold;
        // The trigger is used up only if its state can be entered now; otherwise it stays for a
        // later frame. States without a trigger never match, as `SetTrigger` refuses empty names.
        if (reachable && !leadsBack && std::erase(_triggers, state.trigger) > 0)
            return &state;
    }
    return nullptr;
}

const AnimatorState* Animator::RestingState() const {
    const AnimatorState* idle = nullptr;
    for (const AnimatorState& state : states) {
        // An empty flag is never set, so idle and purely triggered states fall through to the next
        // test.
        if (GetBool(state.flag))
            return &state;
        if (!idle && state.flag.empty() && state.trigger.empty())
            idle = &state;
    }
    return idle;
}

bool Animator::HasPlayed() const {
    // Reads `_state` unchecked, so callers test it first. A state without a clip counts as played
    // at once.
    return !_state->clip || _time >= _state->clip->Length();
}

void Animator::Enter(const AnimatorState* state) {
    // Must come before `_state` and `_time` change, as `HasPlayed` reads both. A holding state
    // that is cut short is not released.
    if (_state && _state->hold && HasPlayed())
        _player.Release();
    _state = state;
    _time = 0;
    _player.Start(Owner(), state ? state->clip : nullptr, blendTime);
}
