#pragma once

#include "engine/scene/Component.h"
#include "platform/AudioOutput.h"

class AudioClip;

/// Plays clips until it is stopped, switched off or destroyed. It behaves the same with and without a sound device.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    /// Starts `clip` from its beginning, in place of what `Play` started before. Without a clip it plays silence.
    void Play();
    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    /// Silences the clip and every one-shot at once.
    void Stop();
    /// Goes by the unscaled frame clock.
    bool IsPlaying() const;

    /// What `Play` plays; null plays silence.
    AudioClip* clip = nullptr;
    /// From 0 to 1. A change is heard from the end of the frame.
    float volume = 1;
    /// `Play` repeats the clip until it is stopped; a one-shot never loops.
    bool loop = false;
    /// Plays `clip` from its start whenever the object is switched on.
    bool playOnEnable = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    struct Sound {
        const AudioClip* clip = nullptr;
        float volumeScale = 1;
        bool loop = false;
        bool isOneShot = false;
        float endTime = 0;
        /// Absent until the clip's samples are ready.
        std::optional<VoiceId> voice{};
    };

    void OnLateUpdate() override;
    void Start(Sound sound);
    void Voice(Sound& sound) const;
    static void Silence(const Sound& sound);
    static bool IsOver(const Sound& sound);

    std::vector<Sound> _sounds;
};
