#pragma once

#include "engine/animation/clips/AnimatedProperty.h"

class AnimationClip;

/// Shows one clip at a time on an object, and puts back what an earlier clip moved and this one does not.
class ClipPlayer {
public:
    /// A null clip leads back to rest. A track that fits nothing under `root` is logged and left out.
    void Start(SceneObject& root, const AnimationClip* clip, float blendTime = 0);
    /// Poses the object as it is that many seconds into the clip, and sends the events passed since the last call.
    void Show(float time);
    /// The next `Show` sends the events from that time on, and none before it.
    void SkipTo(float time);
    /// Leaves the present pose for good: it is the resting one from now on.
    void Release() { _channels.clear(); }

    /// Whether showing a later time would change anything.
    bool IsMoving() const;

private:
    struct Channel {
        AnimatedProperty property;
        const AnimationTrack* track;
        /// False while it only returns to rest.
        bool isKeyed = true;
        std::optional<Vector4> shown{};
        std::optional<Vector4> blendFrom{};
    };

    void Key(const AnimationTrack& track);
    void SendEvents(float after, float upTo) const;
    bool IsLooping() const;

    Ref<SceneObject> _root;
    const AnimationClip* _clip = nullptr;
    std::vector<Channel> _channels;
    float _length = 0;
    float _blendTime = 0;
    float _time = 0;
};
