#include "engine/audio/synthesis/Room.h"

#include <cmath>

namespace {

// Delays in samples, without common factors so that the echoes do not pile up into a tone.
constexpr size_t EchoDelays[] = {1201, 1327, 1451, 1597, 1733, 1867};
constexpr size_t DiffusionDelays[] = {541, 337, 127};
constexpr size_t StereoSpread = 31;

constexpr float LevelAfterRingTime = 0.001f;
constexpr float Brightness = 0.55f;
constexpr float Diffusion = 0.5f;
constexpr float EchoLevel = 0.25f;
/// Keeps dying echoes out of the denormal range, where arithmetic is many times slower.
constexpr float Floor = 1e-15f;

/// One wall: an echo that repeats, duller each time.
void AddEcho(std::vector<float>& wet, const AudioSamples& dry, size_t channel, size_t delay) {
    const float feedback = std::pow(LevelAfterRingTime, static_cast<float>(delay) / (Room::RingTime * AudioSampleRate));
    std::vector<float> line(wet.size());
    float dull = 0;
    for (size_t i = delay; i < wet.size(); ++i) {
        dull += Brightness * (line[i - delay] - dull);
        line[i] = dry[(i - delay) * AudioChannels + channel] + feedback * dull + Floor;
        wet[i] += line[i];
    }
}

/// An all-pass filter, which smears single echoes into a wash.
void Diffuse(std::vector<float>& wet, size_t delay) {
    std::vector<float> line(wet.size());
    for (size_t i = 0; i < wet.size(); ++i) {
        const float delayed = i >= delay ? line[i - delay] : 0;
        line[i] = wet[i] + Diffusion * delayed;
        wet[i] = delayed - Diffusion * line[i];
    }
}

} // namespace

void Room::Apply(AudioSamples& samples, float amount) {
    for (size_t channel = 0; channel < AudioChannels; ++channel) {
        std::vector<float> wet(samples.size() / AudioChannels);
        for (const size_t delay : EchoDelays)
            AddEcho(wet, samples, channel, delay + channel * StereoSpread);
        for (const size_t delay : DiffusionDelays)
            Diffuse(wet, delay);
        for (size_t i = 0; i < wet.size(); ++i)
            samples[i * AudioChannels + channel] += amount * EchoLevel * wet[i];
    }
}
