/*
 * Tests AudioSource and AudioListener together with the mixer behind them: pausing, volume,
 * distance, one-shots and the end of a sound. MakeSource builds silent sources that wait for an
 * explicit start, Frames lets the engine move the sounds on, and the outcome is read from the
 * source itself, from the mixer's voice count, from the recorder of started sounds, or from Heard,
 * which mixes real output. Clips have a constant level, so a mixed sample is that level times the
 * gain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "support/RuntimeFixture.h"

namespace engine_test {
namespace {

using namespace engine;

// A clip of constant level: what the mixer makes of it is the gain itself.
std::unique_ptr<AudioClip> Level(const std::string& name, float seconds, float level = 0.5f, int rate = 48000) {
    auto data = std::make_shared<AudioClipData>();
    data->sampleRate = rate;
    data->channels = 1;
    data->samples.assign(std::size_t(float(rate) * seconds), level);
    return std::make_unique<AudioClip>(name, data);
}

class AudioSources : public testing_support::RuntimeFixture {
protected:
    // Turning play-on-awake off means that a sound starts only when a test asks for it. The clip
    // may be null for a source used just for one-shots.
    AudioSource* MakeSource(const std::string& name, AudioClip* clip) {
        GameObject* go = GameObject::Create(name);
        auto* source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        return source;
    }
    // One mixed block after the gains have settled, as (left, right) of its last frame.
    static std::pair<float, float> Heard() {
        // The first block lets gliding gains settle and is overwritten by the second. Samples 510
        // and 511 are the left and right of frame 255. A call also moves the voices on by 512
        // frames, about 0.01 s, which the time tolerances absorb.
        std::vector<float> block(2 * 256);
        Audio::mixer().Mix(block.data(), 256);
        Audio::mixer().Mix(block.data(), 256);
        return {block[510], block[511]};
    }

    std::unique_ptr<AudioClip> second = Level("second", 1.0f);
};

TEST_F(AudioSources, ListenerPauseHoldsOnlyTheSourcesThatDoNotIgnoreIt) {
    AudioSource* world = MakeSource("world", second.get());
    AudioSource* music = MakeSource("music", second.get());
    music->SetIgnoreListenerPause(true);
    // Has no clip of its own; the one-shot below brings its clip along.
    AudioSource* shots = MakeSource("shots", nullptr);
    world->Play();
    music->Play();
    shots->PlayOneShot(second.get());
    Frames(6);  // 0.1 s

    AudioListener::SetPause(true);
    Frames(18);  // 0.3 s
    // The world source stays at the 0.1 s it had reached, while the music adds the 0.3 s of the
    // pause and stands at 0.4.
    EXPECT_NEAR(world->time(), 0.1f, 0.02f);
    EXPECT_NEAR(music->time(), 0.4f, 0.02f);
    EXPECT_TRUE(world->isPlaying()) << "a held source still counts as playing";
    auto [left, right] = Heard();
    EXPECT_NEAR(left, 0.5f, 1e-4f) << "only the source that ignores the pause is heard";

    AudioListener::SetPause(false);
    // Another 0.2 s, so the held source goes from 0.1 to 0.3 without having lost or skipped
    // anything.
    Frames(12);
    EXPECT_NEAR(world->time(), 0.3f, 0.02f);
    // the one-shot held and went on with its source, so it is still playing
    EXPECT_EQ(Audio::mixer().PlayingCount(), 3);
    // One more second is longer than what is left of any of the one-second sounds, so all three
    // must be over.
    Frames(60);
    EXPECT_FALSE(world->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(Audio::mixer().PlayingCount(), 0);
}

TEST_F(AudioSources, CallerPauseIsNotPlayingAndUnpauseGoesOnFromThere) {
    AudioSource* source = MakeSource("source", second.get());
    source->Play();
    Frames(12);
    // Unlike the listener's pause, a pause by the caller makes isPlaying false. The 12 frames
    // spent paused do not count, so the time goes from 0.2 straight on to 0.4.
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(12);
    EXPECT_NEAR(source->time(), 0.2f, 0.02f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(12);
    EXPECT_NEAR(source->time(), 0.4f, 0.02f);
}

TEST_F(AudioSources, LinearRolloffAtDistances) {
    struct Case {
        float distance, expected;
    };
    // Between 5 and 8 the volume falls in a straight line: 6.5 gives (8 - 6.5) / 3 = 0.5, and 7.4
    // gives 0.2.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{4.0f, 1.0f}, Case{5.0f, 1.0f}, Case{6.5f, 0.5f}, Case{7.4f, 0.2f},
                          Case{8.0f, 0.0f}, Case{30.0f, 0.0f}}) {
        EXPECT_NEAR(AudioSource::LinearRolloff(c.distance, 5.0f, 8.0f), c.expected, 1e-5f) << c.distance;
    }
    // equal distances: full volume up to them, silence beyond, never a division by zero
    EXPECT_EQ(AudioSource::LinearRolloff(5.0f, 5.0f, 5.0f), 1.0f);
    EXPECT_EQ(AudioSource::LinearRolloff(5.1f, 5.0f, 5.0f), 0.0f);
}

TEST_F(AudioSources, PositionedSourceIsHeardByItsDistanceToTheListenerAndLeansToItsSide) {
    GameObject* ears = GameObject::Create("ears");
    ears->AddComponent<AudioListener>();
    ears->transform()->SetPosition({10.0f, 2.0f, 0.0f});
    AudioSource* source = MakeSource("shot", second.get());
    source->SetSpatialBlend(1.0f);
    source->SetMinDistance(5.0f);
    source->SetMaxDistance(8.0f);
    source->SetVolume(0.8f);

    source->transform()->SetPosition({16.5f, 2.0f, 0.0f});  // 6.5 away, to the right
    // The rolloff of 0.5 at distance 6.5 times the source's volume of 0.8.
    EXPECT_NEAR(source->AudibleVolume(), 0.4f, 1e-5f);
    // Looping keeps the one-second clip from ending while the test moves the source around.
    source->SetLoop(true);
    source->Play();
    Frames(1);
    auto [left, right] = Heard();
    // The near side gets the whole gain, 0.5 * 0.4 = 0.2, and the far side must stay below 0.14.
    EXPECT_NEAR(right, 0.5f * 0.4f, 1e-4f);
    EXPECT_LT(left, right * 0.7f);

    source->transform()->SetPosition({10.0f, 11.0f, 0.0f});  // out of reach above
    Frames(1);
    EXPECT_NEAR(Heard().first + Heard().second, 0.0f, 1e-5f);

    source->SetSpatialBlend(0.5f);  // half positioned: half of full volume remains
    // The source is still 9 away, beyond the maximum of 8, so the positioned half adds nothing and
    // the other half leaves 0.8 * 0.5.
    EXPECT_NEAR(source->AudibleVolume(), 0.4f, 1e-5f);

    // without a listener component or a main camera the ears are at the origin
    Object::DestroyImmediate(ears);
    source->SetSpatialBlend(1.0f);
    // 6.5 from the origin but only about 4 from where the destroyed listener stood, which would
    // give the full 0.8. The expected 0.4 therefore shows that the old position is no longer used.
    source->transform()->SetPosition({6.5f, 0.0f, 0.0f});
    EXPECT_NEAR(source->AudibleVolume(), 0.4f, 1e-5f);
}

TEST_F(AudioSources, VolumeFactorsMuteAndListenerVolume) {
    AudioSource* effects = MakeSource("effects", second.get());
    AudioSource* music = MakeSource("music", second.get());
    music->SetIgnoreListenerVolume(true);
    effects->SetVolume(0.5f);
    music->SetVolume(0.5f);
    AudioListener::SetVolume(0.0f);
    // The listener's volume multiplies into the effects, 0.5 * 0.5 = 0.25 further down, but never
    // into the music, which ignores it. Mute silences the music all the same.
    EXPECT_EQ(effects->AudibleVolume(), 0.0f);
    EXPECT_EQ(music->AudibleVolume(), 0.5f);
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(effects->AudibleVolume(), 0.25f);
    music->SetMute(true);
    EXPECT_EQ(music->AudibleVolume(), 0.0f);
    // Not-a-number must end up as silence, as it would otherwise spread through every gain
    // computed from it.
    AudioListener::SetVolume(std::nanf(""));
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    effects->SetVolume(4.0f);
    EXPECT_EQ(effects->volume(), 1.0f);
}

TEST_F(AudioSources, OneShotsOverlapOnOneSourceAndStopEndsThemAll) {
    std::unique_ptr<AudioClip> tick = Level("tick", 0.5f);
    AudioSource* source = MakeSource("ui", second.get());
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(tick.get(), 0.5f);
    source->PlayOneShot(tick.get(), 1.0f);
    EXPECT_EQ(Audio::mixer().PlayingCount(), 3);
    // The source's volume scales its own clip and both shots: 0.5 * 0.5 * 2.5 = 0.625.
    EXPECT_NEAR(Heard().first, 0.5f * 0.5f * (1.0f + 0.5f + 1.0f), 1e-4f);

    ASSERT_NE(Audio::recorder(), nullptr);
    const auto& played = Audio::recorder()->played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "second");
    EXPECT_FALSE(played[0].oneShot);
    EXPECT_EQ(played[1].clip, "tick");
    EXPECT_TRUE(played[1].oneShot);
    // The recorded volume is the source's 0.5 times the shot's own 0.5.
    EXPECT_FLOAT_EQ(played[1].volume, 0.25f);
    EXPECT_EQ(played[2].source, "ui");

    // One call ends the clip and both one-shots; the count is taken after a frame has run.
    source->Stop();
    Frames(1);
    EXPECT_EQ(Audio::mixer().PlayingCount(), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSources, TheSilentBackendKeepsOnlyTheLatestStarts) {
    std::unique_ptr<AudioClip> tick = Level("tick", 0.01f);
    std::unique_ptr<AudioClip> last = Level("last", 0.01f);
    AudioSource* source = MakeSource("ui", second.get());
    ASSERT_NE(Audio::recorder(), nullptr);
    // A reference, not a copy, so the size checked in the loop is the live one after each start.
    const auto& played = Audio::recorder()->played();
    for (std::size_t i = 0; i < 3 * NullAudioBackend::kKeptPlays; ++i) {
        source->PlayOneShot(tick.get());
        ASSERT_LE(played.size(), NullAudioBackend::kKeptPlays);
        // Ends the pending shots every 64 starts so that voices do not pile up over the long loop.
        if (i % 64 == 63) {
            source->Stop();
            Frames(1);
        }
    }
    source->PlayOneShot(last.get());
    ASSERT_FALSE(played.empty());
    // Old entries may be dropped many at a time, but at least half of the limit must remain, with
    // the newest at the back.
    EXPECT_GE(played.size(), NullAudioBackend::kKeptPlays / 2);
    EXPECT_EQ(played.back().clip, "last");
}

TEST_F(AudioSources, DisablingOrDestroyingTheSourceStopsItsSound) {
    AudioSource* a = MakeSource("a", second.get());
    AudioSource* b = MakeSource("b", second.get());
    a->Play();
    b->PlayOneShot(second.get());
    a->SetEnabled(false);
    // Destroys the object that owns b, so the pointer must not be used after this line.
    Object::DestroyImmediate(b->gameObject());
    Frames(1);
    EXPECT_EQ(Audio::mixer().PlayingCount(), 0);
    // a disabled source refuses to start
    a->Play();
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudioSources, PlayOnAwakePlaysWhenEnabledAndLoopsWrapUntilStopped) {
    std::unique_ptr<AudioClip> short_ = Level("short", 0.05f);
    GameObject* go = GameObject::Create("auto");
    // Inactive until clip and loop are set, because activation is what triggers play-on-awake.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(short_.get());
    source->SetLoop(true);
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Half a second is ten rounds of the 0.05 s clip, so the time must have wrapped to stay below
    // its length.
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.05f);
    // The running round may finish but no new one begins; six frames, 0.1 s, are more than one
    // round needs.
    source->SetLoop(false);
    Frames(6);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine_test
