/*
 * Plays a timeline by moving `_time` on, posing or switching each track's object and then making
 * the calls of the signals it has reached. The control methods change only state and time, and
 * objects are touched in `Advance`. `_sent` holds the signals already dealt with since the last
 * jump, and `_jumpedTo` marks a jump that the tracks have not yet taken up.
 */
#include "engine/animation/TimelinePlayer.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/animation/clips/AnimationClip.h"

#include <algorithm>

DESCRIBE(TimelineTrack)
    .Field("binding", &TimelineTrack::binding)
    .Field("clip", &TimelineTrack::clip)
    .Field("start", &TimelineTrack::start)
    .Field("end", &TimelineTrack::end);

DESCRIBE(TimelineSignal).Field("time", &TimelineSignal::time).Field("calls", &TimelineSignal::calls);

DESCRIBE(TimelinePlayer)
    .Field("tracks", &TimelinePlayer::tracks)
    .Field("signals", &TimelinePlayer::signals)
    .Field("duration", &TimelinePlayer::duration)
    .Field("playOnEnable", &TimelinePlayer::playOnEnable)
    .Method("Play", &TimelinePlayer::Play)
    .Method("Stop", &TimelinePlayer::Stop)
    .Method("Pause", &TimelinePlayer::Pause)
    .Method("Resume", &TimelinePlayer::Resume);

SceneObject* TimelineTrack::BoundObject() const {
    if (const auto* component = dynamic_cast<Component*>(binding.Get()))
        return &component->Owner();
    return dynamic_cast<SceneObject*>(binding.Get());
}

void TimelinePlayer::Play() {
    _state = State::Playing;
    Wake();
}

void TimelinePlayer::Stop() {
    SetTime(0);
    // Raised after time and state are reset, so a handler that calls `Play` starts again from 0.
    // Stopping a stopped timeline only rewinds it.
    if (std::exchange(_state, State::Stopped) != State::Stopped)
        Stopped.Raise();
}

void TimelinePlayer::Pause() {
    if (IsPlaying())
        _state = State::Paused;
}

void TimelinePlayer::Resume() {
    if (_state == State::Paused)
        Play();
}

void TimelinePlayer::SetTime(float seconds) {
    _jumpedTo = _time = Maths::Clamp(seconds, 0, Duration());
    _sent.clear();
    for (const TimelineSignal& signal : signals) {
        // A signal exactly at the new time is still sent: after a jump to 2, one at 1.5 is skipped
        // and one at 2 is due.
        if (signal.time < _time)
            _sent.push_back(&signal);
    }
}

float TimelinePlayer::Duration() const {
    float last = 0;
    // A track without an end counts up to its clip's end, or its start if it has no clip. A clip
    // of 2 s starting at 1 and a signal at 4 give 4, unless `duration` is set.
    for (const TimelineTrack& track : tracks)
        last = std::max(last, track.end.value_or(track.start + (track.clip ? track.clip->Length() : 0)));
    for (const TimelineSignal& signal : signals)
        last = std::max(last, signal.time);
    return duration.value_or(last);
}

void TimelinePlayer::OnEnabled() {
    // A timeline switched off in mid-play may have left the animation queue, so it has to be woken
    // again.
    if (playOnEnable || IsPlaying())
        Play();
}

void TimelinePlayer::Advance(float seconds) {
    if (!IsPlaying())
        return Sleep();

    _time = std::min(_time + seconds, Duration());
    // Tracks come before signals, so the calls find the objects as they are at the new time.
    ShowTracks();
    // A signal may pause, stop or rewind the timeline; those that are still due then wait.
    while (const TimelineSignal* signal = IsPlaying() && !_jumpedTo ? NextSignal() : nullptr) {
        // Noted before the call, because a `SetTime` inside it rebuilds `_sent`; adding the signal
        // afterwards would block it after a rewind.
        _sent.push_back(signal);
        signal->calls.Invoke();
    }
    // A signal that jumped at the very end keeps the timeline going, and the new time is taken up
    // in the next frame.
    if (IsPlaying() && !_jumpedTo && _time >= Duration())
        Stop();
}

const TimelineSignal* TimelinePlayer::NextSignal() const {
    const TimelineSignal* next = nullptr;
    for (const TimelineSignal& signal : signals) {
        // Takes the earliest signal that is due and not yet sent. The strict comparison lets the
        // first listed win a tie, so times 3, 1, 1 are sent as second, third, first.
        if (signal.time <= _time && (!next || signal.time < next->time) && std::ranges::count(_sent, &signal) == 0)
            next = &signal;
    }
    return next;
}

void TimelinePlayer::ShowTracks() {
    if (std::exchange(_outputsAreStale, false))
        Rebind();

    const std::optional<float> jumpedTo = std::exchange(_jumpedTo, std::nullopt);
    for (size_t i = 0; i < _outputs.size(); ++i) {
        // Players count from their track's start: a jump to 5 takes a track that starts at 3 to 2.
        if (jumpedTo && _outputs[i].player)
            _outputs[i].player->SkipTo(*jumpedTo - tracks[i].start);
        Show(tracks[i], _outputs[i]);
    }
}

void TimelinePlayer::Rebind() {
    _outputs.resize(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) {
        SceneObject* object = tracks[i].BoundObject();
        // An output whose object is unchanged keeps its player and so its progress; a new object
        // gets a fresh one when its track is next shown.
        if (_outputs[i].object != object)
            _outputs[i] = {object, std::nullopt};
    }
}

void TimelinePlayer::Show(const TimelineTrack& track, Output& output) const {
    if (!output.object)
        return;

    const float end = track.end.value_or(Maths::Infinity);
    // The end is exclusive: a track from 1 to 3 is on at 1 and off at 3.
    if (!track.clip)
        return output.object->SetActive(_time >= track.start && _time < end);
    if (_time < track.start)
        return;

    // Started late, so that a relative clip sets out from where earlier tracks left the object.
    if (!output.player)
        output.player.emplace().Start(*output.object, track.clip);
    // Past its end a track stays at its last moment: one from 2 to 5 still shows 3 at time 7.
    output.player->Show(std::min(_time, end) - track.start);
}
