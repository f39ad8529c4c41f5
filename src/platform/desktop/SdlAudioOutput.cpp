/*
 * Plays sample buffers on SDL2_mixer channels, with one voice slot for each channel. A voice id is
 * a running number kept in its channel's slot, so once the channel is reused the old id is no
 * longer found and calls with it do nothing. The slot also shares ownership of the samples, which
 * the mixer reads in place. The mixed sum then passes through the limiter in the mixer's callback.
 */
#include "platform/desktop/SdlAudioOutput.h"

#include "core/log/Log.h"
#include "platform/desktop/Limiter.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int VoiceCount = 64;
constexpr int BufferFrames = 512;
// A wave that is cut off clicks.
constexpr int StopFadeMilliseconds = 50;

int MixerVolume(float volume) {
    // A negative volume would make Mix_Volume a mere query, so it becomes 0. With a maximum of
    // 128, 0.5 gives 64, and anything above 1 gives 128.
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

/// Mixes in floating point, where sums cannot overflow, and limits the result.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() {
        Mix_AllocateChannels(VoiceCount);
        Mix_SetPostMix(Limit, &_limiter);
    }

    ~SdlAudioOutput() override {
        // The callback holds a pointer to a member, so it is removed first. Closing the device
        // here also ends the mixer's reading before the voices release their samples.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(std::shared_ptr<const AudioSamples> samples, float volume, bool loop) override {
        // Gives -1 when all channels are busy; the new sound is then dropped rather than cutting
        // off another.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0 || samples->empty())
            return VoiceId::None;

        Voice& voice = _voices[static_cast<size_t>(channel)];
        voice.id = VoiceId{++_played};
        // The channel is idle, so the mixer has finished with the buffer that this assignment may
        // free.
        voice.samples = std::move(samples);
        // The mixer only reads a chunk, whatever its signature says.
        voice.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<float*>(voice.samples->data()));
        voice.chunk.alen = static_cast<Uint32>(voice.samples->size() * sizeof(float));
        voice.chunk.volume = MIX_MAX_VOLUME;
        // Set before playback starts, or the first moments could sound at the volume of the
        // channel's previous voice.
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, &voice.chunk, loop ? -1 : 0);
        return voice.id;
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (const auto channel = ChannelOf(voice))
            Mix_Volume(*channel, MixerVolume(volume));
    }

    void Stop(VoiceId voice) override {
        const auto channel = ChannelOf(voice);
        // The mixer declines to fade a silent channel.
        if (channel && Mix_FadeOutChannel(*channel, StopFadeMilliseconds) == 0)
            Mix_HaltChannel(*channel);
    }

    void SetPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

private:
    struct Voice {
        VoiceId id = VoiceId::None;
        std::shared_ptr<const AudioSamples> samples;
        Mix_Chunk chunk{};
    };

    static void Limit(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->Process(
            {reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
    }

    std::optional<int> ChannelOf(VoiceId id) const {
        // Unused slots hold None, so a search for None can succeed; the check below keeps it from
        // naming a channel.
        const auto found = std::ranges::find(_voices, id, &Voice::id);
        if (id == VoiceId::None || found == _voices.end())
            return std::nullopt;
        return static_cast<int>(found - _voices.begin());
    }

    std::array<Voice, VoiceCount> _voices;
    uint64_t _played = 0;
    Limiter _limiter;
};

} // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The last 0 allows no change of format. SDL converts for the device if it must, so the
    // limiter can count on stereo floats.
    if (started && Mix_OpenAudioDevice(AudioSampleRate, AUDIO_F32SYS, AudioChannels, BufferFrames, nullptr, 0) == 0)
        return std::make_unique<SdlAudioOutput>();

    Log::Info(std::string("Playing without sound: ") + SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}
