/*
 * Plays music and effects through the theme and the sound pool, moves the engine's clock and then
 * looks at the audio sources. The fixture instantiates the AudioTheme template once per test and
 * keeps references into it: one source for music and two pools for short sounds. Most tests judge
 * by volumes and by the number of busy sources; the last one opens a device and reads what was
 * recorded.
 */
#include "engine/core/files.h"
#include "engine/device/preferences.h"
#include "foundation/sound/audio_theme.h"
#include "foundation/sound/sound_users.h"

#include "tests/foundation/foundation_test.h"

namespace Vyperon {
namespace {

class SoundTest : public FoundationTest {
protected:
    // Counts the sources in use. A finished one stays a child of its pool but is no longer
    // counted, so this can be less than ChildCount.
    static int Busy(SceneObject& pool) { return static_cast<int>(pool.GetAllInChildren<AudioSource>().size()); }

    // Must stay the first member: members are initialised in order, and those below refer to
    // objects that exist only once the template is instantiated.
    AudioTheme& theme = *Instantiate(Template("AudioTheme")).Get<AudioTheme>();
    AudioSource& music = *theme.AudioSource_BGM;
    SceneObject& effects = *theme.Pool_SE;
    SceneObject& players = *SoundPoolBehavior::Inst->Pool_SFX_Player;
};

TEST_F(SoundTest, ANewFadeStopsTheEarlierOne) {
    theme.PlayBGM("BGM_Lobby");
    engine.Run(0.25, 0.01);
    EXPECT_NEAR(music.volume, 0.75, 0.001);
    theme.FadeOutBGM();
    engine.Run(0.6);
    // Were the fade begun by PlayBGM still running, it would go on writing the volume and this
    // would not settle at 0.
    EXPECT_EQ(music.volume, 0);
    engine.Run(200, 0.3);
    EXPECT_TRUE(music.IsPlaying()) << "it loops, unheard";

    theme.PlayBGM("");
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SoundTest, ASceneStartsItsMusicAtTheStoredVolume) {
    const TemporaryAssets assets{{"scenes/Scene_HeroShop.json", R"({"objects": []})"}};
    Preferences::SetFloat("AudioTheme_MusicVolume", -20);
    // Without this, loading the scene would destroy the theme and leave the fixture's references
    // dangling.
    theme.Object().KeepAcrossScenes();
    Scenes::Load("Scene_HeroShop");
    engine.Run(1);
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.clip->Name(), "BGM_Lobby");
    // The stored volume is in decibels: 10^(-20/20) = 0.1. The -80 below has to give exactly 0 and
    // not the 0.0001 of the formula.
    EXPECT_NEAR(music.Gain(), 0.1, 1e-4);
    AudioTheme::SetMasterVolume(-80);
    EXPECT_EQ(music.Gain(), 0);
}

TEST_F(SoundTest, EffectSourcesAreReusedOnceTheirClipIsOverOrMissing) {
    for (const char* name : {"Click", "GameWin", "NoSuchSound"})
        theme.PlaySE(name);
    EXPECT_TRUE(log.Contains("找不到 [NoSuchSound] 這款音效。"));
    EXPECT_EQ(Busy(effects), 3);
    engine.Run(1);
    // Only GameWin is still playing; the sources of Click and of the missing sound are free again,
    // so the next Click adds no fourth child.
    EXPECT_EQ(Busy(effects), 1);
    theme.PlaySE("Click");
    EXPECT_EQ(effects.ChildCount(), 3);
    EXPECT_TRUE(effects.Child(0).Get<AudioSource>()->IsPlaying());

    SoundPoolBehavior::Inst->Use("NoSuchSound");
    SoundPoolBehavior::Inst->Use("Click");
    EXPECT_EQ(players.ChildCount(), 1);
    engine.Run(3);
    // A player is held for longer than its clip: Click was over within a second in the effects
    // pool, but here it is released only between 3 and 4 seconds.
    EXPECT_EQ(Busy(players), 1);
    engine.Run(1);
    EXPECT_EQ(Busy(players), 0);
}

TEST_F(SoundTest, RepeatsAreHeldBack) {
    auto& user =
        *Make(R"({"type": "AudioThemeUser", "SourceName": "GameWin", "RePlayDelay": 1})").Get<AudioThemeUser>();
    // The clicks come at 0, 0.6 and 1.2 seconds. With a delay of 1 the second is ignored, and the
    // third sounds while the first is still playing.
    for (const int sounds : {1, 1, 2}) {
        user.OnPointerClick({});
        EXPECT_EQ(Busy(effects), sounds);
        engine.Run(0.6);
    }

    SceneObject& window =
        Make(R"({"type": "SoundPoolUserByCanvas", "Name": "Open", "MyUseType": "Open", "Open_InFirst": true})");
    // With Open_InFirst set, the first opening is silent and only opening the window again plays
    // the sound.
    EXPECT_EQ(Busy(players), 0);
    window.SetActive(false);
    window.SetActive(true);
    EXPECT_EQ(Busy(players), 1);

    const auto clip = AudioClip::Find("Click");
    EXPECT_TRUE(Audio::PlayOneShot(clip));
    EXPECT_FALSE(Audio::PlayOneShot(clip));
    engine.Run(0.12);
    EXPECT_TRUE(Audio::PlayOneShot(clip));
}

TEST_F(SoundTest, ADamagedClipIsReportedAndSilent) {
    const TemporaryAssets assets{{"sounds/Torn.ogg", "OggS not really"}};
    theme.PlaySE("Torn");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(SoundTest, SoundReachesTheDevice) {
    // OpenAL's wave writer stands in for a sound card.
    const auto recording = dataDirectory.Path() / "out.wav", config = dataDirectory.Path() / "alsoft.conf";
    // The file and the variable must be in place before the device is opened, because OpenAL Soft
    // reads its configuration when it starts.
    WriteFileAtomically(config, "drivers = wave\nsample-type = int16\n[wave]\nfile = " + recording.string() + "\n");
    setenv("ALSOFT_CONF", config.c_str(), 1);
    ASSERT_TRUE(Audio::OpenDevice());
    theme.PlaySE("GameWin");

    const auto isLoud = [&] {
        constexpr std::size_t kHeaderBytes = 100;
        const std::string bytes = ReadFile(recording).value_or("");
        // Samples are little-endian 16-bit, so the odd offsets hold the high bytes. One above 8
        // means a sample of at least 9 * 256 = 2304; the skipped start keeps the header from
        // counting as sound.
        for (std::size_t highByte = kHeaderBytes + 1; highByte < bytes.size(); highByte += 2)
            if (static_cast<signed char>(bytes[highByte]) > 8)
                return true;
        return false;
    };
    EXPECT_TRUE(StepUntil(isLoud, 30, 0.02));
}

} // namespace
} // namespace Vyperon
