/*
 * Turns a line of music into notes with start times. Parse splits the text at white space and
 * reads each word in a fixed order: chord or rest, length, loudness. WordReader eats the word from
 * the left, and whatever does not fit throws an error that names the whole word.
 */
#include "engine/audio/synthesis/NoteList.h"

#include "core/Exception.h"

#include <charconv>
#include <sstream>
#include <string>

namespace {

// A letter's place is its number of semitones above C, and the dots hold the places of the black
// keys: F is at 5, and the string is 12 long.
constexpr std::string_view Octave = "C.D.EF.G.A.B";
constexpr float LargestAmount = 1000;

/// Reads one word from left to right.
class WordReader {
public:
    explicit WordReader(std::string_view word) : _word(word), _rest(word) {}

    bool Skip(char mark) {
        if (!_rest.starts_with(mark))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    float Pitch() {
        const int semitone = static_cast<int>(Octave.find(Take('A', 'G')));
        const int accidental = Skip('#') ? 1 : Skip('b') ? -1 : 0;
        const int octave = Take('0', '8') - '0';
        // C4 gives 5 * 12 + 0 = 60, and Bb3 gives 4 * 12 + 11 - 1 = 58.
        return static_cast<float>((octave + 1) * static_cast<int>(Octave.size()) + semitone + accidental);
    }

    float Amount() {
        float amount = 0;
        const char* end = std::from_chars(_rest.begin(), _rest.end(), amount).ptr;
        // If no number can be read, the amount is still 0 and is refused here, as are negative and
        // overlarge ones.
        Require(amount > 0 && amount <= LargestAmount);
        _rest = {end, _rest.end()};
        return amount;
    }

    void Finish() const { Require(_rest.empty()); }

private:
    char Take(char lowest, char highest) {
        Require(!_rest.empty() && _rest.front() >= lowest && _rest.front() <= highest);
        const char taken = _rest.front();
        _rest.remove_prefix(1);
        return taken;
    }

    void Require(bool condition) const {
        if (!condition)
            throw FormatError("'" + std::string(_word) + "' is not a note");
    }

    std::string_view _word;
    std::string_view _rest;
};

std::vector<Note> ReadChord(WordReader& reader) {
    std::vector<Note> chord;
    if (reader.Skip('-'))
        return chord;
    do {
        const float pitch = reader.Pitch();
        // The start pitch is read before the slide's end, and each note of a chord may have its
        // own slide.
        chord.push_back({.pitch = pitch, .endPitch = reader.Skip('>') ? reader.Pitch() : pitch});
    } while (reader.Skip('+'));
    return chord;
}

} // namespace

NoteList NoteList::Parse(std::string_view text) {
    NoteList list;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;

        WordReader reader(word);
        const std::vector<Note> chord = ReadChord(reader);
        const float length = reader.Skip(':') ? reader.Amount() : 1;
        const float loudness = reader.Skip('@') ? reader.Amount() : 1;
        reader.Finish();

        for (const Note& note : chord)
            list.notes.push_back({list.steps, length, note.pitch, note.endPitch, loudness});
        // Moved on only after the whole chord, so that its notes start together. A rest adds no
        // notes but still takes its time: in "C4:2 - E4" the last note starts at step 3.
        list.steps += length;
    }
    return list;
}
