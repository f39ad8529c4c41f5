/*
 * Checks the path from written notes to finished sound: the parsing of note lists, the synthesis
 * of scores and the limiter that guards the output. Most sounds are judged by measurable traits,
 * such as length, peak, zero crossings or the difference between two renderings. No device or
 * engine is needed.
 */
#include "core/Exception.h"
#include "engine/audio/synthesis/NoteList.h"
#include "engine/audio/synthesis/Score.h"
#include "platform/desktop/Limiter.h"

#include <gtest/gtest.h>

namespace {

// The peak regardless of sign. The samples must not be empty.
float Loudest(const AudioSamples& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(NoteList, ReadsRestsChordsSlidesLengthsAndLoudness) {
    // A4 takes step 0 and the rest half a step, while the bar takes no time. The chord's two notes
    // therefore both start at 1.5 and last 2, and the slide from 60 to 67 starts at 3.5 and ends
    // the list at 4.5.
    const NoteList list = NoteList::Parse("A4 -:0.5 | F#3+Bb3:2@0.5 C4>G4");
    std::vector<std::array<float, 5>> notes;
    for (const Note& note : list.notes)
        notes.push_back({note.start, note.length, note.pitch, note.endPitch, note.loudness});
    const std::vector<std::array<float, 5>> expected{
        {0, 1, 69, 69, 1}, {1.5f, 2, 54, 54, 0.5f}, {1.5f, 2, 58, 58, 0.5f}, {3.5f, 1, 60, 67, 1}};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(list.steps, 4.5f);

    // Refused are, among others, a note without an octave, lengths that are zero, negative or not
    // a number, and a rest within a chord.
    for (const char* faulty : {"H4", "C", "C44", "C4+", "C4:", "C4:0", "C4:-1", "C4:nan", "-+C4"})
        EXPECT_THROW(NoteList::Parse(faulty), FormatError) << faulty;
}

TEST(Score, EveryInstrumentFillsItsStatedLengthFromSilenceToSilence) {
    using enum Instrument;
    for (const Instrument instrument : {Marimba, Bell, Pluck, Pad, Bass, Pop, Noise}) {
        SCOPED_TRACE(static_cast<int>(instrument));
        const Score score{.tracks = {{instrument, {"C2>C8 G4"}}}, .room = 0.5f, .peak = 0.4f};
        const AudioSamples samples = score.Synthesise();
        // The length may be off by one frame, as it has to be rounded to whole samples.
        EXPECT_NEAR(static_cast<float>(samples.size()) / AudioChannels, score.Length() * AudioSampleRate, 1);
        EXPECT_NEAR(Loudest(samples), 0.4f, 1e-5f);
        EXPECT_NEAR(samples.front(), 0, 1e-3f);
        EXPECT_NEAR(samples.back(), 0, 1e-3f);
    }
}

TEST(Score, ANoteHasItsPitch) {
    // A step of one second makes the note last through the whole second that is counted below.
    const AudioSamples samples = Score{.tracks = {{Instrument::Marimba, {"A4"}}}, .step = 1}.Synthesise();
    int waves = 0;
    // Stays on the first channel and counts each rise through zero. There is one per wave, so a
    // second of A4 has 440.
    for (size_t i = AudioChannels; i < size_t{AudioSampleRate} * AudioChannels; i += AudioChannels)
        waves += samples[i - AudioChannels] <= 0 && samples[i] > 0;
    EXPECT_NEAR(waves, 440, 1);
}

TEST(Score, ALoopSoundsLikeTheMiddleOfPlayingItOnAndOn) {
    const AudioSamples loop =
        Score{.tracks = {{Instrument::Bell, {"C5 G5"}}}, .step = 0.25f, .room = 0.5f, .seamless = true}.Synthesise();
    // The same two notes, played eight times in a row and without the seamless ending.
    const AudioSamples onAndOn =
        Score{.tracks = {{Instrument::Bell, {"C5 G5"}, 1, 0, 8}}, .step = 0.25f, .room = 0.5f}.Synthesise();
    ASSERT_EQ(loop.size(), AudioSampleRate * AudioChannels / 2u);

    // Takes the seventh lap, by which time the tails and echoes of earlier laps have built up as
    // they would in an endless loop.
    const auto lap = onAndOn.begin() + 6 * std::ssize(loop);
    AudioSamples difference(lap, lap + std::ssize(loop));
    // Each score is scaled to its own peak, so the two have to be brought to the same loudness
    // before they are subtracted.
    const float gain = Loudest(loop) / Loudest(difference);
    for (size_t i = 0; i < loop.size(); ++i)
        difference[i] = gain * difference[i] - loop[i];
    EXPECT_LT(Loudest(difference), 1e-3f);
}

TEST(Limiter, HoldsALoudMixUnderFullScaleAndThenLeavesAQuietOneAlone) {
    Limiter limiter;
    AudioSamples loud{0.1f, 0.1f, 6, -9, 3, 1};
    limiter.Process(loud);
    EXPECT_NEAR(Loudest(loud), Limiter::Ceiling, 1e-5f);

    // Two seconds give the limiter time to recover from the loud mix. The last sample must then be
    // exactly as it went in.
    AudioSamples quiet(size_t{2} * AudioSampleRate * AudioChannels, 0.5f);
    limiter.Process(quiet);
    EXPECT_EQ(quiet.back(), 0.5f);
}

} // namespace
