/*
 * Checks how the game's sound manager starts, limits, fades and silences sounds, using short
 * generated clips and the audio recorder instead of a loudspeaker. The fixture writes the clips
 * and a settings file to a temporary folder and points the resources there. The manager itself is
 * first made when a test asks for it, so a test that needs sound or music off must set the option
 * before that. Tests then step frames by hand and compare volumes, play counts and live sources
 * with values worked out from the fade and clip lengths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/GameCtrl.h"
#include "../data/DataTestSupport.h"
#include "data/SOUND_INFO.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEncoder.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/runtime/Time.h"
#include "profile/SoundEvent.h"
#include "profile/SoundManager.h"
#include "profile/USER.h"
#include "engine/storage/PreferenceStore.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace sound_test {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// A manager on a small folder of clips: effects "hit" (0.5 s) and "tick" (0.1 s), music
// "battle" and "boss" (2 s each), written as WAVE files; the players' values are the
// template's defaults except the ones the settings file gives.
class Sound : public testing_support::RuntimeFixture {
protected:
    // The folders come first because writing a file does not create them. The clips and settings
    // must be on disk before the manager is made, as it reads them at that point.
    void SetUp() override {
        RuntimeFixture::SetUp();
        fs::create_directories(temp / "Sounds" / "SFX");
        fs::create_directories(temp / "Sounds" / "BGM");
        fs::create_directories(temp / "Settings");
        Clip("Sounds/SFX/hit", 0.5f);
        Clip("Sounds/SFX/tick", 0.1f);
        Clip("Sounds/BGM/battle", 2.0f);
        Clip("Sounds/BGM/boss", 2.0f);
        std::ofstream(temp / "Settings" / "Sound.json") << R"({"BGM": {"Scale": 0.5}, "SFX": {"Scale": 0.8}})";
        Resources::SetRootFolder(temp.path());
        // a fresh profile: sound and music on
        PreferenceStore::ResetShared(temp / "prefs.json");
    }
    // Lets go of the preference file while the temporary folder still exists; the folder is a
    // member and is removed later, with the fixture.
    void TearDown() override {
        PreferenceStore::ResetShared();
        RuntimeFixture::TearDown();
    }
    // Writes a mono clip of constant level at 48000 samples a second, so 0.5 s gives 24000
    // samples. The length is what the tests use; the content does not matter.
    void Clip(const std::string& path, float seconds) {
        AudioClipData data{48000, 1, std::vector<float>(std::size_t(48000 * seconds), 0.25f)};
        std::ofstream(temp / (path + ".wav"), std::ios::binary) << AudioEncoder::Wav16(data);
    }
    static SoundManager& Manager() { return *SoundManager::Inst(); }
    // Counts every start since the recorder began, including sounds that have ended. What is still
    // sounding has to be asked from LiveCount or the mixer.
    static int Played(const std::string& clip) {
        int count = 0;
        for (const auto& record : Audio::recorder()->played()) count += record.clip == clip ? 1 : 0;
        return count;
    }
    // The two music sources take turns: a new track starts on the other one while the old fades
    // out. The index is the same as BGM->Index().
    static AudioSource* Music(int index) { return Manager().BGM->Datas()[std::size_t(index)].get(); }

    testing_support::TempFolder temp{"sound"};
};

// Both scales come from the settings file, while the path is the template's own. Music ignores the
// listener volume, so turning effects off, which sets that volume to 0, leaves the music alone.
TEST_F(Sound, TheTemplateMakesThePlayersWithTheSettingsAndLoadsEveryEffectClip) {
    SoundManager& sound = Manager();
    ASSERT_TRUE(sound.BGM && sound.AMB && sound.SFX);
    EXPECT_EQ(sound.BGM->Scale, 0.5f);
    EXPECT_EQ(sound.BGM->Path, "Sounds/BGM");
    EXPECT_EQ(sound.BGM->Datas().size(), 2u);
    EXPECT_EQ(sound.SFX->Scale, 0.8f);
    EXPECT_EQ(sound.SFX->ClipCount(), 2);
    ASSERT_EQ(sound.SFX->Datas().size(), 1u);
    AudioSource* own = sound.SFX->Datas()[0].get();
    EXPECT_EQ(own->gameObject()->name(), "AudioSource");
    EXPECT_TRUE(own->ignoreListenerPause());
    EXPECT_FALSE(own->ignoreListenerVolume());
    EXPECT_TRUE(Music(0)->ignoreListenerVolume());
    EXPECT_TRUE(Music(0)->loop());
    EXPECT_EQ(AudioListener::Volume(), 0.8f) << "sound on: the listener volume is the effects' scale";
    EXPECT_EQ(SoundManager::Inst(), &sound);
}

TEST_F(Sound, PositionedOneShotsOfOneClipKeepThreeAliveAndRefuseASecondStartInOneFrame) {
    SoundManager& sound = Manager();
    // A Ref turns false once its object is destroyed, which shows which of the sounds was cut.
    std::vector<Ref<AudioSource>> started;
    auto live = [&] {
        std::vector<AudioSource*> all;
        for (AudioSource* s : FindObjectsOfType<AudioSource>()) {
            if (s->gameObject()->name() == "One shot audio") all.push_back(s);
        }
        return all;
    };
    // The starts are 0.02 s apart and the clip lasts 0.5 s, so all four would overlap. The limit
    // of three makes the fourth start end the oldest.
    for (int i = 0; i < 4; ++i) {
        sound.PlaySound("hit", Vector3{1.0f, 0.0f, 0.0f});
        started.push_back(live().back());
        Frames(1, 0.02f);
    }
    EXPECT_EQ(Played("hit"), 4);
    EXPECT_FALSE(started[0]) << "the fourth start cut the first";
    EXPECT_TRUE(started[1] && started[2] && started[3]);
    EXPECT_EQ(sound.SFX->LiveCount("hit"), 3);

    // two in one frame: the second falls in the re-trigger gap
    sound.PlaySound("tick", Vector3{});
    sound.PlaySound("tick", Vector3{});
    EXPECT_EQ(Played("tick"), 1);
    Frames(1, 0.02f);
    sound.PlaySound("tick", Vector3{});
    EXPECT_EQ(Played("tick"), 2);

    // each one-shot's object goes when its clip ends
    Frames(30, 0.02f);
    EXPECT_TRUE(live().empty());
    EXPECT_EQ(sound.SFX->LiveCount("hit"), 0);
}

// Both starts fall in one frame, where the second would normally be refused. The live count is 1
// and not 2 because the reset also dropped the first sound from the count.
TEST_F(Sound, ResetSoundsForgetsTheGapAndTheLiveOneShots) {
    SoundManager& sound = Manager();
    sound.PlaySound("hit", Vector3{});
    sound.ResetSounds();
    sound.PlaySound("hit", Vector3{});
    EXPECT_EQ(Played("hit"), 2);
    EXPECT_EQ(sound.SFX->LiveCount("hit"), 1);
}

TEST_F(Sound, MusicFadesOnUnscaledTimeWhileTheGameStandsStill) {
    SoundManager& sound = Manager();
    sound.PlayBGM("battle");
    // With game time stopped, the fade can only advance on unscaled time.
    Time::SetTimeScale(0.0f);
    struct Step {
        float seconds;  // unscaled time since the start
        float volume;   // of the first source, as a share of the scale
    };
    float at = 0.0f;
    // The fade has two parts: up to 0.2 of the scale in the first 2.5 s, then evenly to full over
    // the next 10 s. At 6.25 s that is 0.2 + 0.8 * 3.75 / 10 = 0.5, and at 12 s it is 0.2 + 0.8 *
    // 9.5 / 10 = 0.96.
    for (const Step& step : {Step{2.5f, 0.2f}, Step{6.25f, 0.5f}, Step{12.0f, 0.96f}, Step{13.0f, 1.0f}}) {
        Frames(int(std::lround((step.seconds - at) * 60.0f)));
        at = step.seconds;
        EXPECT_NEAR(Music(0)->volume(), 0.5f * step.volume, 0.01f) << step.seconds;
    }
    EXPECT_TRUE(Music(0)->isPlaying());

    // the same track again changes nothing
    sound.PlayBGM("battle");
    EXPECT_EQ(sound.BGM->Index(), 0);
    EXPECT_EQ(Played("battle"), 1);

    // a new track: the old one fades out in 0.8 s and lets its clip go
    sound.PlayBGM("boss");
    EXPECT_EQ(sound.BGM->Index(), 1);
    EXPECT_EQ(Music(1)->clip()->name(), "boss");
    // Half of the 0.8 s fade-out, so half of the 0.5 volume is left.
    Frames(24);  // 0.4 s
    EXPECT_NEAR(Music(0)->volume(), 0.25f, 0.02f);
    // 50 frames in all, about 0.83 s, so the fade-out is over.
    Frames(26);
    EXPECT_FALSE(Music(0)->isPlaying());
    EXPECT_EQ(Music(0)->volume(), 0.5f) << "the faded source gets its volume back";
    EXPECT_EQ(Music(0)->clip(), nullptr);
    // The new track has been in the first part of its own fade-in for the same 50 frames: 0.5 *
    // 0.2 * 0.833 / 2.5 is about 0.033.
    EXPECT_NEAR(Music(1)->volume(), 0.5f * 0.2f * 50.0f / 60.0f / 2.5f, 0.01f);
}

// Switches back while both sources are still fading. The first source must start again from
// silence instead of going on from its half-faded volume, and the second must fade out from where
// it had got to.
TEST_F(Sound, ChangingTracksDuringACrossFadeStopsTheFadesWhereTheyAre) {
    SoundManager& sound = Manager();
    sound.PlayBGM("battle");
    Frames(60);
    sound.PlayBGM("boss");
    Frames(12);
    const float halfFaded = Music(0)->volume();
    sound.PlayBGM("battle");  // back on the first source, from silence
    EXPECT_EQ(sound.BGM->Index(), 0);
    EXPECT_EQ(Music(0)->clip()->name(), "battle");
    EXPECT_LT(Music(0)->volume(), 0.01f);
    EXPECT_LT(halfFaded, 0.5f);
    const float bossVolume = Music(1)->volume();
    // One second, more than the 0.8 s that a fade-out takes.
    Frames(60);
    EXPECT_FALSE(Music(1)->isPlaying()) << "the second track faded out";
    EXPECT_GT(bossVolume, 0.0f);
}

TEST_F(Sound, MusicOffStillChangesTracksAndOnAgainUnmutesTheFadedVolume) {
    // Set before the manager is first used, so that it starts with music off.
    USER::Option().IsMusic = false;
    SoundManager& sound = Manager();
    sound.PlayBGM("battle");
    EXPECT_TRUE(Music(0)->isPlaying());
    EXPECT_TRUE(Music(0)->mute());
    EXPECT_EQ(Music(0)->AudibleVolume(), 0.0f);
    // The fade runs on while muted. After 2 s it stands at 0.5 * 0.2 * 2 / 2.5 = 0.08, and that is
    // the volume heard once the mute is lifted.
    Frames(120);
    USER::Option().IsMusic = true;
    sound.UpdateMusicOption();
    EXPECT_FALSE(Music(0)->mute());
    EXPECT_NEAR(Music(0)->AudibleVolume(), 0.5f * 0.2f * 2.0f / 2.5f, 0.01f);
}

TEST_F(Sound, SoundOffStartsNoEffectAndSilencesTheListener) {
    USER::Option().IsSound = false;
    SoundManager& sound = Manager();
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    // A parent for the calls that take a transform, so that each way of starting an effect is
    // tried with sound off.
    GameObject* barrier = GameObject::Create("barrier");
    sound.PlaySound("hit");
    sound.PlaySound("hit", Vector3{});
    sound.PlaySound("hit", barrier->transform());
    sound.PlayLoopSound("hit", Vector3{}, 0.0f);
    EXPECT_EQ(sound.PlayLoopSound("hit", barrier->transform(), 0.0f), nullptr);
    EXPECT_EQ(Played("hit"), 0);

    USER::Option().IsSound = true;
    // Changing the option does nothing by itself; this call passes it on to the listener.
    sound.UpdateSoundOption();
    EXPECT_EQ(AudioListener::Volume(), 0.8f);
    sound.PlaySound("hit");
    EXPECT_EQ(Played("hit"), 1);
    EXPECT_FLOAT_EQ(Audio::recorder()->played().back().volume, 0.8f);
}

TEST_F(Sound, LoopsRunUntilStoppedOrForTheirPlayTimeAndFollowTheirParent) {
    SoundManager& sound = Manager();
    GameObject* enemy = GameObject::Create("enemy");
    enemy->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    // Parented to the enemy, so it takes over the enemy's position. The timed loop below is placed
    // at a point instead.
    Ref<AudioSource> held = sound.PlayLoopSound("tick", enemy->transform(), 0.0f);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->transform()->parent(), enemy->transform());
    EXPECT_EQ(held->transform()->position(), (Vector3{3.0f, 1.0f, 0.0f}));
    sound.PlayLoopSound("tick", Vector3{}, 1.0f);
    // Two seconds, past the timed loop's play time of one.
    Frames(120);
    EXPECT_TRUE(held && held->isPlaying()) << "a play time of 0 loops on";
    EXPECT_EQ(sound.SFX->transform()->childCount(), 1) << "the timed loop went after its play time";
    held->Stop();
    EXPECT_FALSE(held->isPlaying());
    // loops are outside the overlap rules
    for (int i = 0; i < 5; ++i) sound.PlayLoopSound("tick", Vector3{}, 0.0f);
    // The held loop, the timed one and the five from this loop make seven starts, none of which
    // was refused or counted as live.
    EXPECT_EQ(Played("tick"), 7);
    EXPECT_EQ(sound.SFX->LiveCount("tick"), 0);
}

TEST_F(Sound, ThePausedGameHoldsPositionedSoundsButNotFlatOnesOrMusic) {
    SoundManager& sound = Manager();
    sound.PlayBGM("battle");
    sound.PlaySound("hit", Vector3{});
    // Taken before the flat sound starts, so the newest source is the positioned one.
    Ref<AudioSource> world = FindObjectsOfType<AudioSource>().back();
    sound.PlaySound("hit");
    GameCtrl::SetPause(true);
    // 0.2 s of pause: the positioned sound stays at its start while the music moves on by 0.2 s.
    // The mixer still counts the held sound, which makes three with the music and the flat one.
    Frames(12);
    EXPECT_NEAR(world->time(), 0.0f, 0.02f);
    EXPECT_NEAR(Music(0)->time(), 0.2f, 0.02f);
    EXPECT_EQ(Audio::mixer().PlayingCount(), 3);
    Frames(24);  // the flat one-shot (0.5 s) ended during the pause
    EXPECT_EQ(Audio::mixer().PlayingCount(), 2);
    // The pause is lifted so that it does not carry over into later tests.
    GameCtrl::SetPause(false);
}

TEST_F(Sound, UnknownNamesAndIdsPlayNothingAndAreLoggedOnce) {
    // HIT_ID leads to a clip that exists, GONE_ID to one that does not. The two failures differ:
    // an id missing from the table, and a row whose clip is missing.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<SoundInfoTable>("HIT_ID|hit\nGONE_ID|gone\n")));
    SoundManager& sound = Manager();
    LogCapture log;
    SOUND_INFO::Play("HIT_ID");
    SOUND_INFO::Play("HIT_ID", Vector3{2.0f, 0.0f, 0.0f});
    EXPECT_EQ(Played("hit"), 2);
    auto* event = GameObject::Create("animated")->AddComponent<SoundEvent>();
    event->ClipName = "tick";
    event->Volume = 0.5f;
    event->OnPlay();
    ASSERT_EQ(Played("tick"), 1);
    EXPECT_FALSE(Audio::recorder()->played().back().positioned) << "an animation's sound is flat";
    // The event's own volume is multiplied by the effects' scale, giving 0.4.
    EXPECT_FLOAT_EQ(Audio::recorder()->played().back().volume, 0.8f * 0.5f);
    // Two rounds, to show that a warning is not repeated: four unknown names give 4 warnings and
    // not 8.
    for (int i = 0; i < 2; ++i) {
        SOUND_INFO::Play("NO_SUCH_ID");
        SOUND_INFO::Play("GONE_ID");
        sound.PlaySound("no_clip");
        sound.PlayBGM("no_track");
        SOUND_INFO::Play("");
        sound.PlaySound("");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("NO_SUCH_ID"));
    EXPECT_TRUE(log.Contains("gone"));
    EXPECT_TRUE(log.Contains("no_clip"));
    EXPECT_TRUE(log.Contains("no_track"));
    // Two starts of "hit" and one of "tick"; nothing in the loop added a start.
    EXPECT_EQ(Audio::recorder()->played().size(), 3u);
}

}  // namespace
}  // namespace sound_test
