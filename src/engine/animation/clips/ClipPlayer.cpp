/*
 * Plays a clip by setting one channel for each property it moves. Start matches the tracks to
 * channels left by the clip before, Show poses the channels and then sends the events passed since
 * the last time shown. That time is kept in _time, which SkipTo also sets.
 */
#include "engine/animation/clips/ClipPlayer.h"

#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/object/Guarded.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

void ClipPlayer::Start(SceneObject& root, const AnimationClip* clip, float blendTime) {
    _root = root;
    _clip = clip;
    _length = clip ? clip->Length() : 0;
    // With no channels there is no earlier pose to blend from.
    _blendTime = _channels.empty() ? 0 : blendTime;
    SkipTo(0);

    // All channels count as returning to rest until Key finds a track for them in the new clip.
    for (Channel& channel : _channels) {
        channel.isKeyed = false;
        channel.blendFrom = channel.shown;
    }
    if (!clip)
        return;
    for (const AnimationTrack& track : clip->tracks)
        RunGuarded([&] { Key(track); }, clip);
}

void ClipPlayer::Key(const AnimationTrack& track) {
    // A channel is reused because its property still knows the rest from before the first clip. A
    // new one would take the present pose for rest.
    for (Channel& channel : _channels) {
        if (channel.track->path == track.path && channel.track->property == track.property) {
            channel.track = &track;
            channel.isKeyed = true;
            return;
        }
    }
    _channels.push_back({AnimatedProperty(*_root, track), &track});
}

void ClipPlayer::SkipTo(float time) {
    // The time just below makes an event at exactly `time` count as not yet passed, so that one at
    // 0 is sent by the first Show.
    _time = std::nextafter(time, -Maths::Infinity);
}

void ClipPlayer::Show(float time) {
    const float clipTime = IsLooping() ? Maths::Repeat(time, _length) : time;
    const bool blending = time < _blendTime;
    for (Channel& channel : _channels) {
        const Vector4 rest = channel.property.Rest();
        Vector4 value = channel.isKeyed ? channel.track->ValueAt(clipTime, rest) : rest;
        if (blending && channel.blendFrom)
            value = channel.property.Blend(*channel.blendFrom, value, time / _blendTime);
        channel.shown = value;
        channel.property.Set(value);
    }
    // Channels without a track were set to rest just above, so they can go.
    if (!blending)
        std::erase_if(_channels, [](const Channel& channel) { return !channel.isKeyed; });

    SendEvents(std::exchange(_time, time), time);
}

void ClipPlayer::SendEvents(float after, float upTo) const {
    if (!_clip)
        return;
    for (const ClipEvent& event : _clip->events) {
        // Finds the latest lap in which the event falls. With a length of 2, an event at 0.5 and
        // `upTo` at 5, two laps lie before and the event was last due at 4.5. Several laps passed
        // in one call send it once.
        const float lapsBefore = IsLooping() ? std::max(std::floor((upTo - event.time) / _length), 0.0f) : 0;
        const float latest = event.time + lapsBefore * _length;
        if (latest <= after || latest > upTo || !_root || !_root->IsActiveInHierarchy())
            continue;
        const Value argument = event.asset ? Value::Of(event.asset) : Value::Of(event.object);
        if (!_root->SendMessage(event.method, argument))
            Log::Error("{0} has no receiver for the event '{1}' of {2}", _root->Path(), event.method, _clip->Name());
    }
}

bool ClipPlayer::IsMoving() const {
    return IsLooping() || _time < std::max(_length, _blendTime);
}

bool ClipPlayer::IsLooping() const {
    // Start gives a null clip a length of 0, so the length is tested before the clip is used.
    return _length > 0 && _clip->loop;
}
