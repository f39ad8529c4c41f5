/*
 * Describes clips and their events for content, finds how long a clip lasts, and refuses a loaded
 * clip that has a track without keys.
 */
#include "engine/animation/clips/AnimationClip.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(ClipEvent)
    .Field("time", &ClipEvent::time)
    .Field("method", &ClipEvent::method, FieldFlags::Required)
    .Field("asset", &ClipEvent::asset)
    .Field("object", &ClipEvent::object);

DESCRIBE(AnimationClip)
    .Field("tracks", &AnimationClip::tracks)
    .Field("events", &AnimationClip::events)
    .Field("loop", &AnimationClip::loop);

// Tracks that end at 1 and an event at 1.5 give 1.5. A clip with neither gives 0, which ClipPlayer
// never loops.
float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks)
        length = std::max(length, track.keys.EndTime());
    for (const ClipEvent& event : events)
        length = std::max(length, event.time);
    return length;
}

// Evaluate would give zeros for a track without keys, and the property would be set to them.
void AnimationClip::OnLoaded() {
    for (const AnimationTrack& track : tracks) {
        if (track.keys.keys.empty())
            throw InvalidDataException("the track of '" + track.property + "' has no keys");
    }
}
