#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

class AudioClip;

/// Turns the signals of an animation or a timeline into a designer's calls.
class MessageToEvent : public Component {
public:
    /// Makes the calls of `OnActivate`.
    void Activate() { OnActivate.Invoke(); }
    /// Makes the calls of `OnDeactivate`.
    void Deactivate() { OnDeactivate.Invoke(); }

    /// Calls made when an animation or timeline calls `Activate`.
    ActionList OnActivate;
    /// Calls made when an animation or timeline calls `Deactivate`.
    ActionList OnDeactivate;
};

/// Sounds and effects for an animation to call.
class AnimationEvent : public Component {
public:
    /// Plays the clip once as a short sound.
    void PlayAudio(AudioClip* clip);
    /// Plays the clip as a short sound that repeats.
    void PlayAudioLooping(AudioClip* clip);
    /// Makes a copy of the template under `parent`.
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
    /// Shows or hides the highlight.
    void SetHighlightActive(bool active) { highlightObject->SetActive(active); }

    Ref<SceneObject> highlightObject;
};

/// Hides the travel map's icons while its trigger area covers them.
class HideMapIcon : public Component {
private:
    void OnCreated() override;
};
