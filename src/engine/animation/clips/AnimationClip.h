#pragma once

#include "core/object/Ref.h"
#include "engine/animation/clips/AnimationTrack.h"
#include "engine/content/Asset.h"

class SceneObject;

/// A described method that a clip calls on the components of the animated object as it passes `time`.
struct ClipEvent {
    /// Seconds into the clip at which the method is called.
    float time = 0;
    std::string method;
    /// The argument, if there is one: an asset or a template.
    Asset* asset = nullptr;
    /// The argument passed to the method when no `asset` is set; may be empty.
    Ref<SceneObject> object;
};

/// A movement that an `Animator` or a `TimelinePlayer` plays on an object and its descendants.
class AnimationClip : public Asset {
public:
    /// The time of its last key or event.
    float Length() const;

    /// The properties it moves, each with its keys.
    std::vector<AnimationTrack> tracks;
    /// Methods it calls on the animated object's components as it passes their times.
    std::vector<ClipEvent> events;
    /// Plays again from the start on reaching its end, until something else plays.
    bool loop = false;

protected:
    void OnLoaded() override;
};
