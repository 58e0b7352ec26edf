/*
 * Tests the mixer alone, with clips built in memory and no components. Start hands out a voice id,
 * or 0 when it refuses; Mix then writes interleaved stereo frames while Advance only moves the
 * voices on, and the id is used to ask whether a voice still plays and where it stands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"

namespace engine_test {
namespace {

using namespace engine;

// Every frame has its own value, rising from 0 to just below 0.5, so an output sample tells which
// clip frame it came from.
std::shared_ptr<AudioClipData> Ramp(int frames, int rate = 48000) {
    auto clip = std::make_shared<AudioClipData>();
    clip->sampleRate = rate;
    clip->channels = 1;
    for (int i = 0; i < frames; ++i) clip->samples.push_back(0.5f * float(i) / float(frames));
    return clip;
}

TEST(AudioMixerVoices, ALoopWrapsAtTheClipsLastFrameWithoutASeam) {
    AudioMixer mixer;
    auto clip = Ramp(100);
    const std::uint32_t voice = mixer.Start(clip, true, {});
    std::vector<float> out(2 * 250);
    mixer.Mix(out.data(), 250);
    // Checks the left channel. 250 frames are two full rounds of 100 and half of a third, which
    // leaves the position at frame 50.
    for (int i = 0; i < 250; ++i) ASSERT_FLOAT_EQ(out[2 * i], clip->samples[std::size_t(i % 100)]) << i;
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(mixer.Position(voice), 50.0f / 48000.0f, 1e-6f);
}

TEST(AudioMixerVoices, PitchAndRateSetHowFastAClipEnds) {
    struct Case {
        int clipRate;
        float pitch;
        int framesToEnd;  // output frames at 48 kHz
    };
    // Each clip lasts 10 ms, or 480 output frames, whatever its rate. Only pitch changes that: 2
    // halves it to 240 and 0.5 doubles it to 960.
    for (const Case& c : {Case{48000, 1.0f, 480}, Case{48000, 2.0f, 240}, Case{24000, 1.0f, 480}, Case{96000, 0.5f, 960}, Case{24000, 0.5f, 960}}) {
        AudioMixer mixer;
        AudioMixer::VoiceSettings settings;
        settings.pitch = c.pitch;
        const std::uint32_t voice = mixer.Start(Ramp(c.clipRate / 100, c.clipRate), false, settings);
        mixer.Advance(c.framesToEnd - 2);
        EXPECT_TRUE(mixer.IsPlaying(voice)) << c.clipRate << " x" << c.pitch;
        mixer.Advance(2);
        EXPECT_FALSE(mixer.IsPlaying(voice)) << c.clipRate << " x" << c.pitch;
    }
}

TEST(AudioMixerVoices, AStopGlidesToSilenceAndTheIdIsNeverReused) {
    AudioMixer mixer;
    auto clip = std::make_shared<AudioClipData>(AudioClipData{48000, 1, std::vector<float>(48000, 0.5f)});
    const std::uint32_t first = mixer.Start(clip, true, {});
    mixer.Stop(first);
    EXPECT_FALSE(mixer.IsPlaying(first));
    std::vector<float> out(2 * 64);
    mixer.Mix(out.data(), 64);
    EXPECT_GT(out[0], 0.45f);   // no step down to zero...
    EXPECT_LT(out[126], 0.02f); // ...but a glide within the block
    const std::uint32_t second = mixer.Start(clip, false, {});
    EXPECT_NE(second, first);
    // The old id must reach nothing: the second voice plays on and is the only one counted.
    mixer.Update(first, {});
    EXPECT_TRUE(mixer.IsPlaying(second));
    EXPECT_EQ(mixer.PlayingCount(), 1);
}

TEST(AudioMixerVoices, StartsBeyondTheVoiceLimitAreRefusedAndLoggedOnce) {
    AudioMixer mixer;
    auto clip = Ramp(1000);
    // Looping voices never end by themselves, so every slot stays taken for the refused starts
    // below.
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i) ASSERT_NE(mixer.Start(clip, true, {}), 0u);
    // Forgets messages already logged once by earlier tests; otherwise the warning expected here
    // could be missing.
    Log::ResetOnce();
    LogCapture log;
    EXPECT_EQ(mixer.Start(clip, true, {}), 0u);
    EXPECT_EQ(mixer.Start(clip, true, {}), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // a loud sum bends below full scale instead of wrapping or clipping hard
    std::vector<float> out(2 * 1000);
    mixer.Mix(out.data(), 1000);
    for (float s : out) ASSERT_LE(std::fabs(s), 1.0f);
    // The left sample of the last frame, where every ramp is near its top of 0.5 and the sum
    // presses hardest against full scale.
    EXPECT_GT(out[1998], 0.95f);
}

}  // namespace
}  // namespace engine_test
