/*
 * Checks how audio sources play, with and without a device, and how clips make, drop and remake
 * their samples. A recording output stands in for the device and keeps the volume of each sounding
 * voice, so tests can see what a source asked for. Samples are made by background workers: the
 * first request for them starts the work, and the tests wait for the workers before they expect a
 * result. The last tests go through the game's own music and hold each piece to looping cleanly.
 */
#include "core/tasks/Workers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Voices are numbered upwards from 1 and a number is not used again, so the volumes come out in
// the order in which the voices began.
struct RecordingOutput : AudioOutput {
    VoiceId Play(std::shared_ptr<const AudioSamples>, float volume, bool) override {
        voices[VoiceId{++played}] = volume;
        return VoiceId{played};
    }
    // Setting the volume of a voice that has been stopped throws here, so a source that holds on
    // to a dead voice is noticed.
    void SetVolume(VoiceId voice, float volume) override { voices.at(voice) = volume; }
    void Stop(VoiceId voice) override { voices.erase(voice); }
    void SetPaused(bool value) override { paused = value; }

    std::vector<float> Volumes() const {
        std::vector<float> volumes;
        for (const auto& [voice, volume] : voices)
            volumes.push_back(volume);
        return volumes;
    }

    std::map<VoiceId, float> voices;
    uint64_t played = 0;
    bool paused = false;
};

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& source = Spawn<AudioSource>(R"({"AudioSource": {"clip": "Sounds/Tap1", "volume": 0.5}})");
};

TEST_F(AudioSourceTest, WithoutADeviceItPlaysForTheLengthOfItsClipInRealTime) {
    // Game time stands still, so the source can only reach its end by real time.
    Time::SetScale(0);
    source.Play();
    RunSeconds(source.clip->Length() - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    // Without a clip there is no length to run out, and a looping source counts as playing until
    // its object is switched off.
    source.clip = nullptr;
    source.loop = true;
    source.Play();
    RunSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ItsVoicesFollowItsVolumeAndEndWithIt) {
    const auto output = std::make_shared<RecordingOutput>();
    ServiceSet services;
    services.audio = output;
    // The recording output serves as the device for as long as this object lives.
    const PlatformServices device(services);

    source.Play();
    // The sound can start only when the samples exist, so the workers are awaited and a frame is
    // run before looking.
    Workers::WaitUntilIdle();
    RunFrames();
    EXPECT_THAT(output->Volumes(), ElementsAre(0.5f));

    source.PlayOneShot(source.clip, 0.5f);
    // Playing again replaces the source's first voice but leaves the one-shot alone. Two voices
    // remain: the one-shot at 0.5·1 and the new one at 1, which shows that a one-shot also follows
    // a later change of volume.
    source.Play();
    source.volume = 1;
    RunFrames();
    EXPECT_THAT(output->Volumes(), ElementsAre(0.5f, 1));

    engine->SetPaused(true);
    EXPECT_TRUE(output->paused);
    engine->SetPaused(false);
    EXPECT_FALSE(output->paused);

    // Ending the game must stop its voices on the device, which outlives it.
    RestartEngine();
    EXPECT_THAT(output->Volumes(), IsEmpty());
}

TEST_F(AudioSourceTest, AFaultyNoteIsReportedWhenItsClipLoads) {
    AddContent("Sounds/Sour", R"({"$type": "AudioClip", "tracks": [{"notes": ["C4 X9"]}]})");
    // The error has to name both the content and the faulty note, so that the author can find it.
    EXPECT_THAT([] { Content::Load<AudioClip>("Sounds/Sour"); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Sounds/Sour"), HasSubstr("X9"))));
}

TEST_F(AudioSourceTest, AReleasedClipLetsGoOfItsSamplesAndMakesThemAgainWhenItComesBack) {
    AddContent("Sounds/Spare", R"({"$type": "AudioClip", "tracks": [{"notes": ["C5 E5"]}]})");
    // Reads the clip as a plain pointer, so that the test itself does not keep it in use when
    // unused content is released.
    AudioClip* const clip =
        engine->GetContent().ReadValue(TypeOf<AudioClip*>(), Json("Sounds/Spare"), "a test").Get<AudioClip*>();
    clip->Samples();
    Workers::WaitUntilIdle();
    // A weak pointer watches the samples without keeping them alive.
    const std::weak_ptr<const AudioSamples> made = clip->Samples();
    ASSERT_FALSE(made.expired());

    const AsyncOperation release = Content::ReleaseUnused();
    // Bounded, so that a release that never finishes fails the test instead of hanging it.
    for (int frame = 0; frame < 100 && !release.IsDone(); ++frame)
        RunFrames();
    // A reference to a released clip reads as empty, yet the clip's address stays reserved:
    // loading it again below gives the same pointer.
    ASSERT_FALSE(Ref(clip));
    EXPECT_TRUE(made.expired());

    ASSERT_EQ(&Content::Load<AudioClip>("Sounds/Spare"), clip);
    // The first request after the return finds nothing and sets the workers going, just as for a
    // new clip.
    EXPECT_FALSE(clip->Samples());
    Workers::WaitUntilIdle();
    ASSERT_TRUE(clip->Samples());
    EXPECT_FALSE(clip->Samples()->empty());
}

TEST_F(AudioSourceTest, TheTracksOfEachPieceOfMusicComeRoundTogether) {
    const std::vector<AudioClip*> pieces = Content::LoadAll<AudioClip>("Music");
    ASSERT_FALSE(pieces.empty());
    for (const AudioClip* music : pieces) {
        EXPECT_TRUE(music->seamless) << music->Name();
        for (const ScoreTrack& track : music->tracks) {
            // A score with this one track, with the piece's own step. A track whose length
            // differed from the whole would drift against the others with every round.
            const Score alone{.tracks = {track}, .step = music->step, .seamless = true};
            EXPECT_NEAR(alone.Length(), music->Length(), 1e-3f) << music->Name() << ": " << track.notes[0];
        }
    }
}

// A click is a step between neighbouring samples far larger than the music itself takes. Where a loop comes round,
// the last samples lead into the first ones as smoothly as anywhere inside the piece.
TEST_F(AudioSourceTest, EachPieceOfMusicComesRoundWithoutAClick) {
    const std::vector<AudioClip*> pieces = Content::LoadAll<AudioClip>("Music");
    // Asks for the samples of each piece before waiting once, so that the workers can make them
    // side by side.
    for (const AudioClip* music : pieces)
        music->Samples();
    Workers::WaitUntilIdle();
    for (const AudioClip* music : pieces) {
        const std::shared_ptr<const AudioSamples> made = music->Samples();
        ASSERT_TRUE(made) << music->Name();
        const AudioSamples& samples = *made;
        // Rules out an empty piece, for which there would be no steps to sort and no last frame to
        // read.
        ASSERT_GT(samples.size(), 4 * AudioChannels) << music->Name();
        const size_t frames = samples.size() / AudioChannels;
        std::vector<float> steps;
        // Samples of the channels alternate, so neighbours in time are a whole frame apart, not
        // one element.
        for (size_t frame = 1; frame < frames; ++frame)
            for (size_t channel = 0; channel < AudioChannels; ++channel)
                steps.push_back(std::abs(samples[frame * AudioChannels + channel] -
                                         samples[(frame - 1) * AudioChannels + channel]));
        std::ranges::sort(steps);
        // The step that 99 in 100 do not exceed: of 1000 sorted steps, the one at index 990. The
        // largest would be too lenient, as one sharp attack could hide a click.
        const float usual = steps[steps.size() * 99 / 100];
        for (size_t channel = 0; channel < AudioChannels; ++channel) {
            const float seam = std::abs(samples[channel] - samples[(frames - 1) * AudioChannels + channel]);
            EXPECT_LE(seam, usual) << music->Name() << ", channel " << channel;
        }
    }
}

} // namespace
