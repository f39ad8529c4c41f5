#include "engine/audio/synthesis/Instrument.h"

#include "engine/audio/synthesis/NoteList.h"
#include "platform/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SecondsPerSample = 1.0f / AudioSampleRate;
/// Pitch and decay are worked out once for this many samples.
constexpr size_t BlockSize = 32;
constexpr float HighestFrequency = 12000;

/// One sine wave of a voice: its frequency over the note's, its level, and the seconds in which it falls to a third.
struct Partial {
    float ratio;
    float level;
    float decay;
};

/// A voice swells for `attack` of the held time (at least a moment) and fades for `release` seconds after it.
struct Voice {
    float attack;
    float release;
    std::span<const Partial> partials;
};

constexpr float ShortestAttack = 0.004f;

constexpr Partial MarimbaPartials[] = {{1, 1, 0.22f}, {3.98f, 0.2f, 0.05f}, {9.9f, 0.04f, 0.015f}};
constexpr Partial BellPartials[] = {
    {1, 0.7f, 0.5f}, {1.003f, 0.2f, 0.6f}, {2, 0.22f, 0.3f}, {3.01f, 0.08f, 0.18f}, {5.4f, 0.04f, 0.06f}};
constexpr Partial PluckPartials[] = {
    {1, 0.7f, 0.45f}, {2, 0.35f, 0.22f}, {3, 0.18f, 0.12f}, {4, 0.08f, 0.07f}, {5, 0.04f, 0.04f}};
constexpr Partial PadPartials[] = {{1, 0.5f, 8}, {1.004f, 0.2f, 8}, {1.997f, 0.14f, 5}, {3.003f, 0.04f, 3}};
constexpr Partial BassPartials[] = {{1, 0.9f, 0.8f}, {2, 0.35f, 0.35f}, {3, 0.1f, 0.15f}};
constexpr Partial PopPartials[] = {{1, 1, 0.12f}, {2, 0.1f, 0.04f}};

/// In the order of `Instrument`.
constexpr Voice Voices[] = {
    {0, 0.45f, MarimbaPartials},  {0, 1.1f, BellPartials}, {0, 0.35f, PluckPartials}, {0.25f, 0.8f, PadPartials},
    {0.02f, 0.12f, BassPartials}, {0, 0.05f, PopPartials}, {0.7f, 0.12f, {}},
};
static_assert(std::size(Voices) == static_cast<size_t>(Instrument::Noise) + 1);

const Voice& VoiceOf(Instrument instrument) {
    return Voices[static_cast<size_t>(instrument)];
}

float TimeOf(size_t sample) {
    return static_cast<float>(sample) * SecondsPerSample;
}

float FrequencyAt(const Note& note, float held, float time) {
    constexpr float ConcertPitch = 69, ConcertFrequency = 440, SemitonesPerOctave = 12;
    const float pitch = std::lerp(note.pitch, note.endPitch, std::min(time / held, 1.0f));
    return ConcertFrequency * std::exp2((pitch - ConcertPitch) / SemitonesPerOctave);
}

/// The wave is a point that circles the origin and shrinks, which is far cheaper than a sine for each sample.
void AddPartial(std::span<float> samples, const Partial& partial, const Note& note, float held) {
    const float shrink = std::exp(-SecondsPerSample / partial.decay);
    constexpr float Inaudible = 1e-5f;
    float x = partial.level, y = 0;
    for (size_t block = 0; block < samples.size() && std::hypot(x, y) > Inaudible; block += BlockSize) {
        const float frequency = partial.ratio * FrequencyAt(note, held, TimeOf(block));
        if (frequency > HighestFrequency && block == 0)
            return;

        const float angle = 2 * Pi * std::min(frequency, HighestFrequency) * SecondsPerSample;
        const float cosine = shrink * std::cos(angle), sine = shrink * std::sin(angle);
        for (float& sample : samples.subspan(block, std::min(BlockSize, samples.size() - block))) {
            sample += y;
            const float nextX = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = nextX;
        }
    }
}

/// White noise through a band-pass filter that follows the pitch, then a low-pass that takes the hiss off.
void AddNoise(std::span<float> samples, const Note& note, float held) {
    constexpr float Damping = 0.7f, HighestCentre = 6000, Level = 0.6f;
    std::minstd_rand random(static_cast<unsigned>(note.start * note.pitch));
    float low = 0, band = 0, smooth = 0;
    for (size_t block = 0; block < samples.size(); block += BlockSize) {
        const float centre = std::min(FrequencyAt(note, held, TimeOf(block)), HighestCentre);
        const float tuning = 2 * std::sin(Pi * centre * SecondsPerSample);
        // A lower band is narrower and would be quieter.
        const float gain = Level / std::sqrt(tuning);
        for (float& sample : samples.subspan(block, std::min(BlockSize, samples.size() - block))) {
            const float white = 2 * static_cast<float>(random()) / static_cast<float>(random.max()) - 1;
            low += tuning * band;
            band += tuning * (white - low - Damping * band);
            smooth += tuning * (band - smooth);
            sample += gain * smooth;
        }
    }
}

void ApplyEnvelope(std::span<float> samples, const Voice& voice, float held, float loudness) {
    const float attack = std::max(voice.attack * held, ShortestAttack);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float swell = std::min(TimeOf(i) / attack, 1.0f);
        const float fade = std::min(TimeOf(samples.size() - 1 - i) / voice.release, 1.0f);
        samples[i] *= loudness * swell * swell * (3 - 2 * swell) * fade * fade;
    }
}

} // namespace

float Instruments::SoundingTime(Instrument instrument, float held) {
    return held + VoiceOf(instrument).release;
}

std::vector<float> Instruments::Render(Instrument instrument, const Note& note, float held) {
    std::vector<float> samples(static_cast<size_t>(SoundingTime(instrument, held) * AudioSampleRate));
    if (instrument == Instrument::Noise)
        AddNoise(samples, note, held);
    for (const Partial& partial : VoiceOf(instrument).partials)
        AddPartial(samples, partial, note, held);
    ApplyEnvelope(samples, VoiceOf(instrument), held, note.loudness);
    return samples;
}
