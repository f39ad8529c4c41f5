/*
 * Scales each stereo frame by a gain taken from a peak that rises at once and decays slowly.
 */
#include "platform/desktop/Limiter.h"

#include "platform/AudioOutput.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float ReleaseSeconds = 0.4f;
constexpr float ReleasePerFrame = 1 - 1 / (ReleaseSeconds * AudioSampleRate);
} // namespace

void Limiter::Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += AudioChannels) {
        // The ceiling is also the least peak, so quiet sound keeps a gain of 1, while a peak of
        // 1.9 gives 0.5.
        _peak = std::max({Ceiling, _peak * ReleasePerFrame, std::abs(samples[i]), std::abs(samples[i + 1])});
        const float gain = Ceiling / _peak;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}
