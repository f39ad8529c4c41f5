#pragma once

#include "core/object/Ref.h"
#include "engine/animation/clips/AnimationTrack.h"
#include "engine/content/Asset.h"

class SceneObject;

/// A described method that a clip calls on the components of the animated object as it passes `time`.
struct ClipEvent {
    float time = 0;
    std::string method;
    /// The argument, if there is one: an asset or a template.
    Asset* asset = nullptr;
    Ref<SceneObject> object;
};

/// A movement that an `Animator` or a `TimelinePlayer` plays on an object and its descendants.
class AnimationClip : public Asset {
public:
    /// The time of its last key or event.
    float Length() const;

    std::vector<AnimationTrack> tracks;
    std::vector<ClipEvent> events;
    bool loop = false;

protected:
    void OnLoaded() override;
};
