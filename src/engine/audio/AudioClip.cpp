/*
 * Checks a clip's score on loading and turns it into samples on a worker at the first request. One
 * task stands for both the running work and its result: Samples starts and polls it, and unloading
 * drops it.
 */
#include "engine/audio/AudioClip.h"

#include "core/Exception.h"
#include "core/reflection/Describe.h"
#include "core/tasks/Workers.h"

DESCRIBE_ENUM(Instrument, Marimba, Bell, Pluck, Pad, Bass, Pop, Noise);

DESCRIBE(ScoreTrack)
    .Field("instrument", &ScoreTrack::instrument)
    .Field("notes", &ScoreTrack::notes, FieldFlags::Required)
    .Field("volume", &ScoreTrack::volume)
    .Field("pan", &ScoreTrack::pan)
    .Field("repeat", &ScoreTrack::repeat);

DESCRIBE(AudioClip)
    .Field("tracks", &AudioClip::tracks, FieldFlags::Required)
    .Field("step", &AudioClip::step)
    .Field("room", &AudioClip::room)
    .Field("peak", &AudioClip::peak)
    .Field("seamless", &AudioClip::seamless);

namespace {

using SharedSamples = std::shared_ptr<const AudioSamples>;

/// Samples are held in memory whole, so a slip of the pen must not ask for hours of them.
constexpr float LongestClip = 300;

} // namespace

// Defined here because the header only declares Task, and the unique_ptr needs the whole type to
// delete it.
AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

SharedSamples AudioClip::Samples() const {
    if (!_synthesis) {
        // The worker gets its own copy of the score, so it does not depend on the clip while it
        // runs.
        _synthesis =
            std::make_unique<Task<SharedSamples>>(Workers::Run([score = Score(*this)](const CancellationToken&) {
                return std::make_shared<const AudioSamples>(score.Synthesise());
            }));
    }
    return _synthesis->IsDone() ? _synthesis->Result() : nullptr;
}

void AudioClip::OnLoaded() {
    // Length reads the notes, so a misspelt one already throws here rather than later on the
    // worker.
    if (step <= 0 || Length() <= 0 || Length() > LongestClip)
        throw InvalidDataException("'step' and 'tracks' must give a length above zero and of at most five minutes");
    if (peak < 0 || peak > 1)
        throw InvalidDataException("'peak' must be from 0 to 1");
}

void AudioClip::OnUnloaded() {
    // The next call to Samples starts a new task. Samples already handed out live on with whoever
    // holds them.
    _synthesis.reset();
}
