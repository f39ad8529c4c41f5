#pragma once

#include <string_view>
#include <vector>

/// One note, timed in steps of its track. Pitches count semitones, with middle C at 60.
struct Note {
    float start = 0;
    float length = 1;
    float pitch = 0;
    float endPitch = 0;
    float loudness = 1;
};

/// A line of music, written as words that follow each other in time: `C5` a note, `F#4` and `Bb3` with accidentals,
/// `-` a rest, `C4+E4+G4` a chord, `C4>G4` a slide, `C5:3` three steps long, `C5@0.5` half as loud, `|` a bar line.
struct NoteList {
    /// Throws `FormatError`, naming the word it cannot read.
    static NoteList Parse(std::string_view text);

    std::vector<Note> notes;
    float steps = 0;
};
