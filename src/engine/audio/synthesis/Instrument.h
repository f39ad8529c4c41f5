#pragma once

#include <vector>

struct Note;

/// The voices that sounds and music are made of. `Noise` is a breath of air, filtered around the note's pitch.
enum class Instrument {
    /// A struck wooden bar: a bright knock that dies in about a quarter of a second.
    Marimba,
    /// A ringing bell, with a slight shimmer, that lingers for a second or so.
    Bell,
    /// A plucked string, rich at first and quickly mellowing.
    Pluck,
    /// A soft, slowly swelling chord tone that holds as long as the note.
    Pad,
    /// A round low tone for bass lines.
    Bass,
    /// A short soft pop, for clicks and bubbles.
    Pop,
    /// A breath of air filtered round the note's pitch, for whooshes and swishes.
    Noise,
};

namespace Instruments {

/// Seconds from the start of a note that is held for `held` seconds until it has died away.
float SoundingTime(Instrument instrument, float held);

/// The mono samples of one note, starting and ending in silence.
std::vector<float> Render(Instrument instrument, const Note& note, float held);

} // namespace Instruments
