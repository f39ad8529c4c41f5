/*
 * Mixes a score's tracks into one block of interleaved samples. Synthesise makes room for
 * everything until the last echo, adds each track, then the room, folds what rings past the end
 * back over the start, and scales the result. Length and Synthesise both read the notes from text
 * again at each call.
 */
#include "engine/audio/synthesis/Score.h"

#include "engine/audio/synthesis/NoteList.h"
#include "engine/audio/synthesis/Room.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

size_t SampleAt(float seconds) {
    // Rounded to a whole frame before the channels are counted in, so that the index always falls
    // on a left sample.
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * AudioSampleRate)) * AudioChannels;
}

NoteList NotesOf(const ScoreTrack& track) {
    std::string text;
    // The space keeps the last word of one line apart from the first word of the next.
    for (const std::string& line : track.notes)
        text += line + ' ';
    return NoteList::Parse(text);
}

float StartOf(const Note& note, const NoteList& list, int pass, float step) {
    // In a list of 8 steps of 0.1 seconds, a note at step 3 starts its second pass at 1.1 seconds.
    return (static_cast<float>(pass) * list.steps + note.start) * step;
}

float TimeUntilSilence(const Score& score) {
    float end = 0;
    for (const ScoreTrack& track : score.tracks) {
        const NoteList list = NotesOf(track);
        for (const Note& note : list.notes) {
            const float lastStart = StartOf(note, list, track.repeat - 1, score.step);
            // The last note need not end last, since an earlier one may be held for longer.
            end = std::max(end, lastStart + Instruments::SoundingTime(track.instrument, note.length * score.step));
        }
    }
    return end + (score.room > 0 ? Room::RingTime : 0);
}

void AddTrack(AudioSamples& mix, const ScoreTrack& track, float step) {
    // The squares of both levels add up to the same at every pan, so a sound keeps its power as it
    // moves. In the middle each side gets about 0.71.
    const float angle = (std::clamp(track.pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    const float left = track.volume * std::cos(angle);
    const float right = track.volume * std::sin(angle);
    const NoteList list = NotesOf(track);
    for (const Note& note : list.notes) {
        // Rendered once and added again for each pass, since only the start differs.
        const std::vector<float> wave = Instruments::Render(track.instrument, note, note.length * step);
        for (int pass = 0; pass < track.repeat; ++pass) {
            size_t at = SampleAt(StartOf(note, list, pass, step));
            for (size_t i = 0; i < wave.size() && at < mix.size(); ++i, at += AudioChannels) {
                mix[at] += left * wave[i];
                mix[at + 1] += right * wave[i];
            }
        }
    }
}

void FoldInto(AudioSamples& mix, size_t size) {
    // With a size of 4, sample 9 is added to sample 1. A size of 0 skips the loop and so avoids
    // the modulo by zero.
    for (size_t i = size; size > 0 && i < mix.size(); ++i)
        mix[i % size] += mix[i];
    mix.resize(size);
}

void Normalise(AudioSamples& mix, float peak) {
    float loudest = 0;
    for (const float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale to, and would divide by zero.
    if (loudest == 0)
        return;
    for (float& sample : mix)
        sample *= peak / loudest;
}

} // namespace

float Score::Length() const {
    if (!seamless)
        return TimeUntilSilence(*this);

    float steps = 0;
    // The longest track sets the loop: 16 steps played twice outlast 20 played once, and give 32.
    for (const ScoreTrack& track : tracks)
        steps = std::max(steps, NotesOf(track).steps * static_cast<float>(track.repeat));
    return steps * step;
}

AudioSamples Score::Synthesise() const {
    AudioSamples mix(SampleAt(TimeUntilSilence(*this)));
    for (const ScoreTrack& track : tracks)
        AddTrack(mix, track, step);
    if (room > 0)
        Room::Apply(mix, room);
    // After the room, so that echoes wrap round too, and before the scaling, since folding can
    // raise the peak. Without seamless both lengths are equal and nothing is folded.
    FoldInto(mix, SampleAt(Length()));
    Normalise(mix, peak);
    return mix;
}
