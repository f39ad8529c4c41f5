#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

class AudioClip;

/// Turns the signals of an animation or a timeline into a designer's calls.
class MessageToEvent : public Component {
public:
    void Activate() { OnActivate.Invoke(); }
    void Deactivate() { OnDeactivate.Invoke(); }

    ActionList OnActivate;
    ActionList OnDeactivate;
};

/// Sounds and effects for an animation to call.
class AnimationEvent : public Component {
public:
    void PlayAudio(AudioClip* clip);
    void PlayAudioLooping(AudioClip* clip);
    void SpawnEffect(SceneObject* effect);

    /// Where effects go; by default this object.
    Ref<SceneObject> parent;
};

/// Plays its object's sound whenever an animation switches it on.
class PlayAudioInAnimation : public Component {
private:
    void OnEnabled() override;
};

/// A button with a highlight that can be switched.
class PlayButtonScript : public Component {
public:
    void SetHighlightActive(bool active) { highlightObject->SetActive(active); }

    Ref<SceneObject> highlightObject;
};

/// Hides the travel map's icons while its trigger area covers them.
class HideMapIcon : public Component {
private:
    void OnCreated() override;
};
