#pragma once

#include "engine/audio/synthesis/Instrument.h"
#include "platform/AudioOutput.h"

#include <string>
#include <vector>

/// What one instrument plays.
struct ScoreTrack {
    /// The voice that plays this track's notes.
    Instrument instrument = Instrument::Marimba;
    /// Lines of a `NoteList`, played one after another.
    std::vector<std::string> notes;
    /// Loudness of this track in the mix, before the whole is scaled to `peak`; 1 is full.
    float volume = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;
    /// How many times the notes are played.
    int repeat = 1;
};

/// All that is needed to make a sound or a piece of music.
struct Score {
    /// Seconds, until the last echo; for a loop, once around. Throws if a note cannot be read.
    float Length() const;
    /// The same score always gives the same samples. Safe on any thread.
    AudioSamples Synthesise() const;

    std::vector<ScoreTrack> tracks;
    /// Seconds in one step of the note lists.
    float step = 0.1f;
    /// How much of a small room's echo is added, from 0 (dry) to 1; above 0 the sound rings a little longer.
    float room = 0;
    /// The level of the loudest sample.
    float peak = 0.5f;
    /// Whatever rings past the last step sounds over the first, so that the join cannot be heard.
    bool seamless = false;
};
