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

    /// Whether music and sounds are silenced; setting it is remembered on the device.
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
    /// Volume of the combat channel that `SwapToCombatMusic` fades to; that channel has no clip, so the music goes
    /// quiet.
    float combatMusicVolume = 0.1f;
    /// The full volume of the bonus music.
    float bonusMusicVolume = 0;

    /// Played on a tap on the board, on a daily reward and on a quest step.
    AudioClip* Tap1 = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* Tap2 = nullptr;
    /// Played when a window's button, tab or list entry is tapped.
    AudioClip* MenuTap = nullptr;
    /// Played on the smaller taps in lists: a pantry slot, a compendium entry, a quest in the list.
    AudioClip* MenuTapSmall = nullptr;
    /// Played on a big win: a merge bonus, a level reward, an upgrade bought, a purchase made.
    AudioClip* BigCelebration = nullptr;
    /// Played when a dragged item is put down on the board.
    AudioClip* DropItem = nullptr;
    /// Played as items fly: two merging, or a flyer passing.
    AudioClip* Whoosh = nullptr;
    /// Played when a merge, a repair, a trade or an unlock completes.
    AudioClip* MergeSuccess = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* TapOnItem = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* Builder = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* Button = nullptr;
    /// Played when something is collected: a harvest, a stored item, a quest or order reward, a purchase.
    AudioClip* Collect = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* Yeah = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* EnemyDie = nullptr;
    /// Played when an item appears on the board from an action or the shop.
    AudioClip* ItemSpawnSound = nullptr;
    /// Played when a tutorial dialog opens.
    AudioClip* DialogStart = nullptr;
    /// Played on each page of a tutorial dialog or of the intro comic.
    AudioClip* PageTurn = nullptr;
    /// Played when a tutorial dialog is accepted.
    AudioClip* DialogAccept = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* IntroWhoosh = nullptr;
    /// Played when an appliance starts cooking or an expedition sets off.
    AudioClip* WorkerSound = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* WorkerAccept = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* PortalPower = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* PortalStart = nullptr;
    /// Played when the level-up celebration hands out its prize.
    AudioClip* PresentGive = nullptr;
    /// Played when an expedition returns and in the level-up celebration.
    AudioClip* PortalSuccess = nullptr;
    /// Kept for content to bind; nothing in the game plays it.
    AudioClip* PortalExplosion = nullptr;
    /// Played when a tap clears an obstacle or opens up land.
    AudioClip* AreaUnlock = nullptr;
    /// Played as each flying reward reaches its counter.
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
