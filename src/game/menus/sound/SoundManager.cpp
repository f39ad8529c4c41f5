/*
 * Plays short sounds and looping music behind a single mute flag. Music runs on three sources that
 * Initialize adds to the manager's own object, and switching between them is done by fading
 * volumes. Each short sound gets a source of its own on the AudioListener object, so StopAllSounds
 * can clear that object without touching the music. Fades run as routines over many fixed steps
 * and look at the mute flag at each one, so muting also ends a fade in progress.
 */
#include "game/menus/sound/SoundManager.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "game/foundation/AppInterface.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

DESCRIBE(SoundManager)
    .Field("AudioListener", &SoundManager::AudioListener, FieldFlags::Required)
    .Field("BGM", &SoundManager::BGM)
    .Field("BonusMusic", &SoundManager::BonusMusic)
    .Field("backgroundMusicVolume", &SoundManager::backgroundMusicVolume)
    .Field("combatMusicVolume", &SoundManager::combatMusicVolume)
    .Field("bonusMusicVolume", &SoundManager::bonusMusicVolume)
    .Field("Tap1", &SoundManager::Tap1)
    .Field("Tap2", &SoundManager::Tap2)
    .Field("MenuTap", &SoundManager::MenuTap)
    .Field("MenuTapSmall", &SoundManager::MenuTapSmall)
    .Field("BigCelebration", &SoundManager::BigCelebration)
    .Field("DropItem", &SoundManager::DropItem)
    .Field("Whoosh", &SoundManager::Whoosh)
    .Field("MergeSuccess", &SoundManager::MergeSuccess)
    .Field("TapOnItem", &SoundManager::TapOnItem)
    .Field("Builder", &SoundManager::Builder)
    .Field("Button", &SoundManager::Button)
    .Field("Collect", &SoundManager::Collect)
    .Field("Yeah", &SoundManager::Yeah)
    .Field("EnemyDie", &SoundManager::EnemyDie)
    .Field("ItemSpawnSound", &SoundManager::ItemSpawnSound)
    .Field("DialogStart", &SoundManager::DialogStart)
    .Field("PageTurn", &SoundManager::PageTurn)
    .Field("DialogAccept", &SoundManager::DialogAccept)
    .Field("IntroWhoosh", &SoundManager::IntroWhoosh)
    .Field("WorkerSound", &SoundManager::WorkerSound)
    .Field("WorkerAccept", &SoundManager::WorkerAccept)
    .Field("PortalPower", &SoundManager::PortalPower)
    .Field("PortalStart", &SoundManager::PortalStart)
    .Field("PresentGive", &SoundManager::PresentGive)
    .Field("PortalSuccess", &SoundManager::PortalSuccess)
    .Field("PortalExplosion", &SoundManager::PortalExplosion)
    .Field("AreaUnlock", &SoundManager::AreaUnlock)
    .Field("DooberTick", &SoundManager::DooberTick)
    .Property("IsMuted", &SoundManager::IsMuted, &SoundManager::SetIsMuted);

namespace {

constexpr const char* MutedKey = "Muted";
constexpr float FadeInSeconds = 1;

} // namespace

void SoundManager::Play(AudioClip* SoundManager::*sound, float delay) {
    // Dialogs can open during start-up, before there is any sound.
    if (SoundManager* manager = AppInterface::SoundManager)
        manager->PlaySound(manager->*sound, false, 1, delay);
}

void SoundManager::Initialize() {
    _combat = OpenChannel(nullptr, combatMusicVolume);
    _background = OpenChannel(BGM, backgroundMusicVolume);
    _bonus = OpenChannel(BonusMusic, bonusMusicVolume);
    FadeInBackgroundMusic(0, FadeInSeconds);
    // Comes last because a stored mute goes through ToggleMute, which needs the sources opened
    // above. The fade just requested then sees the flag and ends at volume 0. With a stored 0 this
    // returns at once and the fade plays on.
    SetIsMuted(Platform::Preferences().GetInt(MutedKey) != 0);
}

// The source loops silently from the start, until something raises its volume. The full volume is
// copied into the channel, so a later change to the public volume field does not reach it.
SoundManager::Channel SoundManager::OpenChannel(AudioClip* clip, float fullVolume) {
    AudioSource& source = Owner().AddComponent<AudioSource>();
    source.clip = clip;
    source.volume = 0;
    source.loop = true;
    source.Play();
    return {source, fullVolume};
}

// Short sounds

void SoundManager::PlaySound(AudioClip* clip, bool loop, float volume, float delay) {
    if (_isMuted || !clip)
        return;
    // The delayed call passes no delay, so it plays at once when due. It also tests the mute flag
    // again, so a sound asked for before muting stays silent.
    if (delay > 0) {
        CallAfter(delay, [=, this] { PlaySound(clip, loop, volume); });
        return;
    }

    const Ref<AudioSource> source = AudioListener->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->loop = loop;
    source->Play();
    // Holds a Ref because StopAllSounds may destroy the source before the time is up.
    CallAfter(clip->Length(), [source] { Destroy(source.Get()); });
}

void SoundManager::StopAllSounds() {
    for (AudioSource* source : AudioListener->GetComponents<AudioSource>())
        DestroyImmediate(source);
}

// The mute switch

void SoundManager::SetIsMuted(bool muted) {
    if (muted == _isMuted)
        return;
    Platform::Preferences().SetInt(MutedKey, muted ? 1 : 0);
    ToggleMute();
}

void SoundManager::ToggleMute() {
    // Flipped first, because StartCrossFade does nothing while the flag says muted.
    _isMuted = !_isMuted;
    StopAllSounds();
    if (_isMuted)
        StopAllMusic();
    else
        FadeInBackgroundMusic(0, FadeInSeconds);
}

// Music

void SoundManager::ChangeBackgroundMusic(AudioClip* newSong) {
    if (_isMuted)
        return;
    _background.source->clip = newSong;
    _background.source->volume = _background.fullVolume;
    _background.source->Play();
}

// Only volumes drop. The sources play on, so music faded in later is heard from wherever it has
// got to.
void SoundManager::StopAllMusic() {
    _background.source->volume = 0;
    _combat.source->volume = 0;
}

void SoundManager::FadeInBackgroundMusic(float fadeOutLength, float fadeLength) {
    StartCrossFade(_combat, _background, fadeOutLength, fadeLength);
}

void SoundManager::FadeInBackgroundMusicFromBonus(float fadeOutLength, float fadeLength) {
    StartCrossFade(_bonus, _background, fadeOutLength, fadeLength);
}

void SoundManager::FadeInBonusMusic(float fadeOutLength, float fadeLength) {
    StartCrossFade(_background, _bonus, fadeOutLength, fadeLength);
}

void SoundManager::SwapToCombatMusic(float fadeOutLength, float fadeLength) {
    StartCrossFade(_background, _combat, fadeOutLength, fadeLength);
}

void SoundManager::StartCrossFade(const Channel& from, const Channel& to, float fadeOutLength, float fadeLength) {
    if (!_isMuted)
        StartRoutine(CrossFade(from, to, fadeOutLength, fadeLength));
}

// The channels are taken by value, so the routine keeps its own copies while it waits. The fades
// run one after the other: lengths of 0.5 and 1 take about 1.5 seconds in all.
Routine SoundManager::CrossFade(Channel from, Channel to, float fadeOutLength, float fadeLength) {
    co_await Fade(from.source, from.fullVolume, 0, fadeOutLength);
    co_await Fade(to.source, 0, to.fullVolume, fadeLength);
}

Routine SoundManager::Fade(Ref<AudioSource> source, float from, float to, float length) {
    // At length 0 the body never runs, which also avoids a division by zero. Going from 0 to 0.2
    // over 1 second, the volume is 0.1 after half a second.
    for (float elapsed = 0; elapsed < length && !_isMuted;) {
        co_await NextFixedStep();
        elapsed += Time::FixedDeltaTime;
        source->volume = Maths::Lerp(from, to, elapsed / length);
    }
    // Lands on the exact end value, since the last step can overshoot the length.
    source->volume = _isMuted ? 0 : to;
}
