#include "game/menus/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "support/engine/EngineTest.h"

namespace {

class SoundManagerTest : public EngineTest {
protected:
    float MusicVolume() const { return sound.GetComponents<AudioSource>().at(1)->volume; }
    std::size_t ShortSounds() const { return sound.AudioListener->GetComponents<AudioSource>().size(); }

    SoundManager& sound = Spawn<SoundManager>(R"({
        "SoundManager": { "AudioListener": "@Ears", "BGM": "Music/Home", "MenuTap": "Sounds/MenuTap" }, "/Ears": {} })");
};

TEST_F(SoundManagerTest, MutingEndsPlayingAndDelayedSoundsAndIsRemembered) {
    sound.Initialize();
    sound.PlaySound(sound.MenuTap);
    sound.PlaySound(sound.MenuTap, false, 1, 0.5f);
    EXPECT_EQ(ShortSounds(), 1u);

    sound.SetIsMuted(true);
    EXPECT_EQ(ShortSounds(), 0u);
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
    EXPECT_NEAR(MusicVolume(), sound.backgroundMusicVolume / 2, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(MusicVolume(), sound.backgroundMusicVolume);
}

} // namespace
