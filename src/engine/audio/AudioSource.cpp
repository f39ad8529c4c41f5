/*
 * Keeps a list of sounds that run by the unscaled clock, whether or not a device plays them. Start
 * adds a sound and Voice tries to make it heard at once; the late update drops those that are over
 * and tries again for the rest. That is how a sound whose samples were not ready gets its voice,
 * and how volume changes reach the device.
 */
#include "engine/audio/AudioSource.h"

#include "core/reflection/Describe.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Time.h"
#include "platform/Platform.h"

#include <algorithm>

DESCRIBE(AudioSource)
    .Field("clip", &AudioSource::clip)
    .Field("volume", &AudioSource::volume)
    .Field("loop", &AudioSource::loop)
    .Field("playOnEnable", &AudioSource::playOnEnable)
    .Method("Play", &AudioSource::Play)
    .Method("Stop", &AudioSource::Stop);

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    // At most one sound in the list is not a one-shot, because it is removed here before the next
    // is started.
    const auto previous = std::ranges::find(_sounds, false, &Sound::isOneShot);
    if (previous != _sounds.end()) {
        Silence(*previous);
        _sounds.erase(previous);
    }
    Start({.clip = clip, .loop = loop});
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    Start({.clip = oneShot, .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop() {
    std::ranges::for_each(std::exchange(_sounds, {}), Silence);
}

bool AudioSource::IsPlaying() const {
    return !std::ranges::all_of(_sounds, IsOver);
}

void AudioSource::OnEnabled() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnLateUpdate() {
    std::erase_if(_sounds, IsOver);
    for (Sound& sound : _sounds)
        Voice(sound);
}

void AudioSource::Start(Sound sound) {
    if (!IsActiveAndEnabled())
        return;
    // A 2.5 second clip started at 10 is over at 12.5, even if its samples came later. Without a
    // clip the sound is over at once unless it loops.
    sound.endTime = Time::UnscaledNow() + (sound.clip ? sound.clip->Length() : 0);
    Voice(_sounds.emplace_back(sound));
}

void AudioSource::Voice(Sound& sound) const {
    AudioOutput* output = Platform::Audio();
    if (!output || !sound.clip)
        return;
    // A sound that has a voice only gets its volume set; starting it again would play it twice.
    if (sound.voice)
        output->SetVolume(*sound.voice, volume * sound.volumeScale);
    else if (auto samples = sound.clip->Samples())
        sound.voice = output->Play(std::move(samples), volume * sound.volumeScale, sound.loop);
}

void AudioSource::Silence(const Sound& sound) {
    if (AudioOutput* output = sound.voice ? Platform::Audio() : nullptr)
        output->Stop(*sound.voice);
}

bool AudioSource::IsOver(const Sound& sound) {
    // A looping sound is never over by time, so it stays listed until Stop or the next Play
    // removes it.
    return !sound.loop && Time::UnscaledNow() >= sound.endTime;
}
