#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/scene/ActionList.h"

/// One output of a timeline. With a clip it animates the bound object; without one it keeps that object switched on
/// from `start` to `end` and off at other times.
struct TimelineTrack {
    /// The bound object, or the object of the bound component. Null if the track is unbound.
    SceneObject* BoundObject() const;

    /// A scene object or an `Animator`. After changing it, call `TimelinePlayer::RebuildOutputs`.
    Ref<Object> binding;
    /// The movement played on the bound object; null switches that object on for the track's time and off otherwise.
    AnimationClip* clip = nullptr;
    /// Seconds into the timeline at which the track begins.
    float start = 0;
    /// If absent, a clip plays to its own end, and a looping clip or an activation to the timeline's.
    std::optional<float> end;
};

/// Calls that a timeline makes as it passes `time`.
struct TimelineSignal {
    /// Seconds into the timeline at which the calls are made.
    float time = 0;
    /// What it calls on passing `time`.
    ActionList calls;
};

/// Plays a cut-scene of tracks and signals. Objects stay as it last left them, and it waits while it is switched off.
class TimelinePlayer : public PlayingComponent {
public:
    enum class State { Stopped, Playing, Paused };

    /// It reached its end or was stopped.
    Event<> Stopped;

    /// Plays on from the present time, which is 0 after a stop.
    void Play();
    /// Stops and goes back to the start, so that the next `Play` begins again.
    void Stop();
    /// Halts it where it is until `Resume`.
    void Pause();
    /// Plays on from where `Pause` halted it; does nothing if it was not paused.
    void Resume();
    bool IsPlaying() const { return _state == State::Playing; }

    float Time() const { return _time; }
    /// Jumps there without sending the signals in between.
    void SetTime(float seconds);
    /// `duration`, or if that is not set, the time of the last thing that happens.
    float Duration() const;

    /// Takes up changed bindings, even in the middle of playing.
    void RebuildOutputs() { _outputsAreStale = true; }

    /// The objects it animates or switches on and off, each with its times.
    std::vector<TimelineTrack> tracks;
    /// Calls it makes at given times as it plays.
    std::vector<TimelineSignal> signals;
    /// Seconds the timeline lasts; absent, it ends with its last track or signal.
    std::optional<float> duration;
    /// Plays from the start whenever the object is switched on.
    bool playOnEnable = false;

protected:
    void OnEnabled() override;
    void Advance(float seconds) override;
    /// After the animators, whose poses it overrides.
    int UpdateOrder() const override { return 1; }

private:
    struct Output {
        Ref<SceneObject> object;
        std::optional<ClipPlayer> player;
    };

    const TimelineSignal* NextSignal() const;
    void Rebind();
    void Show(const TimelineTrack& track, Output& output) const;
    void ShowTracks();

    std::vector<Output> _outputs;
    std::vector<const TimelineSignal*> _sent;
    State _state = State::Stopped;
    float _time = 0;
    bool _outputsAreStale = true;
    /// The time was set rather than played to, so clip events before it are not sent.
    std::optional<float> _jumpedTo;
};
