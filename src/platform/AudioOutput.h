#pragma once

#include <cstdint>
#include <memory>
#include <vector>

inline constexpr int AudioSampleRate = 44100;
inline constexpr int AudioChannels = 2;

/// Interleaved left and right samples, from -1 to 1.
using AudioSamples = std::vector<float>;

/// Names one playing sound. An id is never used twice, so that of a finished sound is harmless.
enum class VoiceId : uint64_t { None };

/// The loudspeaker: mixes any number of sounds without distortion.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Volumes run from 0 to 1.
    virtual VoiceId Play(std::shared_ptr<const AudioSamples> samples, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Holds every sound where it is, while the app is in the background.
    virtual void SetPaused(bool paused) = 0;
};
