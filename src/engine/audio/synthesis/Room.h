#pragma once

#include "platform/AudioOutput.h"

/// The reverberation of a small, soft room.
namespace Room {

/// Seconds until its echoes can no longer be heard.
inline constexpr float RingTime = 0.9f;

/// Adds the echoes of `samples` to them; `amount` runs from 0 (dry) to 1.
void Apply(AudioSamples& samples, float amount);

} // namespace Room
