#pragma once

#include <vector>

struct Note;

/// The voices that sounds and music are made of. `Noise` is a breath of air, filtered around the note's pitch.
enum class Instrument { Marimba, Bell, Pluck, Pad, Bass, Pop, Noise };

namespace Instruments {

/// Seconds from the start of a note that is held for `held` seconds until it has died away.
float SoundingTime(Instrument instrument, float held);

/// The mono samples of one note, starting and ending in silence.
std::vector<float> Render(Instrument instrument, const Note& note, float held);

} // namespace Instruments
