#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"

class AudioClip;
class AudioSource;

/// Plays short sounds, and music on three looping channels that are faded by volume.
class SoundManager : public Component, public IManager {
public:
    /// Plays one of the game's own sounds: `SoundManager::Play(&SoundManager::MenuTap)`.
    static void Play(AudioClip* SoundManager::*sound, float delay = 0);

    void Initialize() override;

    /// Even a looping sound ends after one length of its clip.
    void PlaySound(AudioClip* clip, bool loop = false, float volume = 1, float delay = 0);
    void StopAllSounds();

    bool IsMuted() const { return _isMuted; }
    /// Remembered from one start to the next.
    void SetIsMuted(bool muted);
    /// Not remembered.
    void ToggleMute();

    /// Ignored while muted.
    void ChangeBackgroundMusic(AudioClip* newSong);
    void StopAllMusic();
    void FadeInBackgroundMusic(float fadeOutLength, float fadeLength);
    void FadeInBackgroundMusicFromBonus(float fadeOutLength, float fadeLength);
    void FadeInBonusMusic(float fadeOutLength, float fadeLength);
    void SwapToCombatMusic(float fadeOutLength, float fadeLength);

    /// Carries the short sounds. It must not be the manager's own object, which carries the music.
    Ref<SceneObject> AudioListener;
    /// The music that plays at first; a level's own takes its place.
    AudioClip* BGM = nullptr;
    /// The music that `FadeInBonusMusic` brings in.
    AudioClip* BonusMusic = nullptr;
    /// The full volume of the background music.
    float backgroundMusicVolume = 0.2f;
    float combatMusicVolume = 0.1f;
    /// The full volume of the bonus music.
    float bonusMusicVolume = 0;

    AudioClip* Tap1 = nullptr;
    AudioClip* Tap2 = nullptr;
    AudioClip* MenuTap = nullptr;
    AudioClip* MenuTapSmall = nullptr;
    AudioClip* BigCelebration = nullptr;
    AudioClip* DropItem = nullptr;
    AudioClip* Whoosh = nullptr;
    AudioClip* MergeSuccess = nullptr;
    AudioClip* TapOnItem = nullptr;
    AudioClip* Builder = nullptr;
    AudioClip* Button = nullptr;
    AudioClip* Collect = nullptr;
    AudioClip* Yeah = nullptr;
    AudioClip* EnemyDie = nullptr;
    AudioClip* ItemSpawnSound = nullptr;
    AudioClip* DialogStart = nullptr;
    AudioClip* PageTurn = nullptr;
    AudioClip* DialogAccept = nullptr;
    AudioClip* IntroWhoosh = nullptr;
    AudioClip* WorkerSound = nullptr;
    AudioClip* WorkerAccept = nullptr;
    AudioClip* PortalPower = nullptr;
    AudioClip* PortalStart = nullptr;
    AudioClip* PresentGive = nullptr;
    AudioClip* PortalSuccess = nullptr;
    AudioClip* PortalExplosion = nullptr;
    AudioClip* AreaUnlock = nullptr;
    AudioClip* DooberTick = nullptr;

private:
    struct Channel {
        Ref<AudioSource> source;
        float fullVolume = 0;
    };

    Channel OpenChannel(AudioClip* clip, float fullVolume);
    void StartCrossFade(const Channel& from, const Channel& to, float fadeOutLength, float fadeLength);
    Routine CrossFade(Channel from, Channel to, float fadeOutLength, float fadeLength);
    Routine Fade(Ref<AudioSource> source, float from, float to, float length);

    Channel _combat;
    Channel _background;
    Channel _bonus;
    bool _isMuted = false;
};
