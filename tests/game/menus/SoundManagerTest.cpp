/*
 * Checks how muting and music fades act on real AudioSource volumes. The fixture spawns one sound
 * manager with a separate listener object, so the music channels are read from the manager while
 * short sounds are counted as sources on the listener. Tests call Initialize first, then step time
 * just short of or past a fade before comparing volumes.
 */
#include "game/menus/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "support/engine/EngineTest.h"

namespace {

class SoundManagerTest : public EngineTest {
protected:
    // The values are indexes into the manager's AudioSource components, so they must keep the
    // order in which those are found.
    enum ChannelIndex { Combat, Background, Bonus };

    float Volume(ChannelIndex channel) const { return sound.GetComponents<AudioSource>().at(channel)->volume; }
    float MusicVolume() const { return Volume(Background); }
    std::size_t ShortSounds() const { return sound.AudioListener->GetComponents<AudioSource>().size(); }

    SoundManager& sound = Spawn<SoundManager>(R"({
        "SoundManager": { "AudioListener": "@Ears", "BGM": "Music/Home", "MenuTap": "Sounds/MenuTap",
                          "bonusMusicVolume": 0.3 }, "/Ears": {} })");
};

TEST_F(SoundManagerTest, MutingEndsPlayingAndDelayedSoundsAndIsRemembered) {
    sound.Initialize();
    sound.PlaySound(sound.MenuTap);
    sound.PlaySound(sound.MenuTap, false, 1, 0.5f);
    EXPECT_EQ(ShortSounds(), 1u);

    sound.SetIsMuted(true);
    EXPECT_EQ(ShortSounds(), 0u);
    // Just past the 0.5 second delay, so a delayed sound that outlived the mute would be counted
    // by now.
    RunSeconds(0.55f);
    EXPECT_EQ(ShortSounds(), 0u);
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_EQ(Platform::Preferences().GetInt("Muted"), 1);
}

TEST_F(SoundManagerTest, AMutedStartIsSilentUntilUnmutingFadesTheMusicIn) {
    Platform::Preferences().SetInt("Muted", 1);
    sound.Initialize();
    RunSeconds(1.5f);
    EXPECT_EQ(MusicVolume(), 0);

    sound.SetIsMuted(false);
    RunSeconds(0.5f);
    // Half of a one-second linear fade; the next 0.6 seconds go past its end, where the volume
    // must match exactly.
    EXPECT_NEAR(MusicVolume(), sound.backgroundMusicVolume / 2, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(MusicVolume(), sound.backgroundMusicVolume);
}

TEST_F(SoundManagerTest, TheBackgroundMusicCrossFadesWithTheCombatAndBonusChannels) {
    sound.Initialize();
    RunSeconds(1.1f);

    struct Swap {
        void (SoundManager::*fade)(float, float);
        ChannelIndex out;
        ChannelIndex in;
        float inVolume;
    };
    const Swap swaps[] = {
        {&SoundManager::SwapToCombatMusic, Background, Combat, sound.combatMusicVolume},
        {&SoundManager::FadeInBackgroundMusic, Combat, Background, sound.backgroundMusicVolume},
        {&SoundManager::FadeInBonusMusic, Background, Bonus, sound.bonusMusicVolume},
        {&SoundManager::FadeInBackgroundMusicFromBonus, Bonus, Background, sound.backgroundMusicVolume},
    };
    for (const Swap& swap : swaps) {
        (sound.*swap.fade)(0.2f, 0.4f);
        // At 0.25 seconds the 0.2 second fade-out is over and the fade-in is still under way. By
        // 0.65 both are done, even if they run one after the other.
        RunSeconds(0.25f);
        EXPECT_EQ(Volume(swap.out), 0);
        EXPECT_LT(Volume(swap.in), swap.inVolume);
        RunSeconds(0.4f);
        EXPECT_EQ(Volume(swap.in), swap.inVolume);
    }
}

TEST_F(SoundManagerTest, ToggledMuteIsNotRememberedAndStopsFadesHalfway) {
    sound.Initialize();
    RunSeconds(1.1f);
    sound.SwapToCombatMusic(0, 1);
    RunSeconds(0.5f);

    sound.ToggleMute();
    EXPECT_TRUE(sound.IsMuted());
    RunSeconds(0.6f);
    EXPECT_EQ(Volume(Combat), 0);
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_EQ(Platform::Preferences().GetInt("Muted"), 0);
    // A fade requested during the mute must not make its channel audible.
    sound.FadeInBonusMusic(0, 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(Volume(Bonus), 0);

    sound.ToggleMute();
    RunSeconds(1.1f);
    EXPECT_EQ(MusicVolume(), sound.backgroundMusicVolume);
}

} // namespace
