/*
 * Checks that encoded sound bytes turn into the right samples, and that clips loaded from a
 * resource folder behave like the same bytes decoded directly. Sine makes tones for the engine's
 * encoders, while Wave assembles WAVE files byte by byte. The decode tests stay in memory; the
 * AudioClipFolder tests write files below a temporary resource root, load them by path without
 * extension, and in the last test run them through an AudioMixer next to their decoded twin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEncoder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace engine_test {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// Samples are interleaved, and the channels after the first carry the negated signal, so swapped
// or merged channels would show up. A fraction of a frame is cut off, which is why the tests
// compare against frames() and not against the seconds asked for.
AudioClipData Sine(int rate, int channels, float seconds, float hz = 440.0f) {
    AudioClipData clip;
    clip.sampleRate = rate;
    clip.channels = channels;
    const int frames = int(float(rate) * seconds);
    for (int i = 0; i < frames; ++i) {
        const float v = 0.5f * std::sin(6.2831853f * hz * float(i) / float(rate));
        for (int c = 0; c < channels; ++c) clip.samples.push_back(c == 0 ? v : -v);
    }
    return clip;
}

// A WAVE file of one format, written by hand so the decoder is checked against the layout
// and not against our own encoder.
std::string Wave(int format, int bits, int channels, const std::vector<float>& samples) {
    std::string body;
    for (float s : samples) {
        if (format == 3) {
            // Copies the float in the machine's byte order, which is the file's order on a
            // little-endian host.
            body.append(reinterpret_cast<const char*>(&s), 4);
        } else if (bits == 8) {
            // 8-bit WAVE samples are unsigned with silence at 128: 0.5 becomes 64 + 128 = 192, and
            // -1.0 becomes 1.
            body.push_back(char(std::uint8_t(std::lrint(s * 127.0f) + 128)));
        } else {
            // Wider samples are signed and written low byte first: 0.5 at 16 bits is 16384, stored
            // as 0x00 0x40. The 64-bit arithmetic is needed because the shift by 31 for 32-bit
            // samples would not fit a signed 32-bit integer.
            const std::int64_t scaled = std::llrint(double(s) * double((std::int64_t(1) << (bits - 1)) - 1));
            for (int b = 0; b < bits / 8; ++b) body.push_back(char((scaled >> (8 * b)) & 0xFF));
        }
    }
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const int rate = 8000;
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36, and the extra 10 are the LIST chunk with its two bytes of content.
    std::string out = "RIFF" + u32(std::uint32_t(36 + body.size() + 10)) + "WAVE";
    out += "LIST" + u32(2) + "xy";  // an unknown chunk before the format is skipped
    out += "fmt " + u32(16) + u16(std::uint16_t(format)) + u16(std::uint16_t(channels)) + u32(rate) +
           u32(std::uint32_t(rate * channels * bits / 8)) + u16(std::uint16_t(channels * bits / 8)) + u16(std::uint16_t(bits));
    out += "data" + u32(std::uint32_t(body.size())) + body;
    return out;
}

TEST(AudioClipDecode, WaveFormatsDecodeToTheSameSamples) {
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 0.25f, -1.0f, 0.75f};
    struct Case {
        int format, bits, channels;
        float tolerance;
    };
    for (const Case& c : {Case{1, 8, 1, 0.01f}, Case{1, 16, 2, 1e-4f}, Case{1, 24, 1, 1e-6f}, Case{1, 32, 2, 1e-6f},
                          Case{3, 32, 1, 0.0f}}) {
        SCOPED_TRACE("format " + std::to_string(c.format) + " bits " + std::to_string(c.bits));
        std::string error;
        auto clip = AudioClip::Decode("tone", Wave(c.format, c.bits, c.channels, samples), &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), 8000);
        // samples() counts per channel, so the six values give 6 in mono and 3 in stereo.
        EXPECT_EQ(clip->samples(), int(samples.size()) / c.channels);
        EXPECT_FLOAT_EQ(clip->length(), float(samples.size() / std::size_t(c.channels)) / 8000.0f);
        // Quantizing costs precision by format: one 8-bit step is about 0.008, hence the wide
        // tolerance there, while float samples need none of their own.
        for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(clip->data()->samples[i], samples[i], c.tolerance + 1e-4f);
    }
}

TEST(AudioClipDecode, UnreadableBytesGiveNoClipAndSayWhy) {
    const std::vector<float> one = {0.5f};
    struct Case {
        std::string bytes;
        std::string reason;
    };
    // Compressed format with 4 bits per sample and an empty body; it must be refused for its
    // format before the lack of samples matters.
    const std::string adpcm = Wave(2, 4, 1, {});
    // Each reason is a piece of text the error must contain. The short RIFF header is given its
    // length of 12 because the zero bytes inside would otherwise end the string early. The
    // six-channel file holds a single value, less than one frame, and must still be refused for
    // its channel count.
    for (const Case& c : {Case{"", "neither"}, Case{"ID3 not a clip", "neither"}, Case{std::string("RIFF\x04\0\0\0WAVE", 12), "unsupported"},
                          Case{adpcm, "unsupported"}, Case{Wave(1, 16, 6, one), "6 channels"},
                          Case{Wave(1, 16, 1, {}), "no samples"}, Case{"OggS but no stream", "Ogg Vorbis"}}) {
        std::string error;
        EXPECT_EQ(AudioClip::Decode("bad", c.bytes, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioClipDecode, VorbisRoundTripKeepsTheExactLengthAndTheSignal) {
    const AudioClipData source = Sine(44100, 2, 0.37f);
    std::string error;
    auto clip = AudioClip::Decode("music", AudioEncoder::Vorbis(source, 0.4f), &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->samples(), source.frames());  // a loop depends on the exact count
    EXPECT_EQ(clip->channels(), 2);
    // Lossy coding rules out an exact comparison, so the squared error is summed over both
    // channels and divided by the signal's energy, which makes the limit independent of loudness.
    double diff = 0.0, energy = 0.0;
    for (std::size_t i = 0; i < source.samples.size(); ++i) {
        const double d = clip->data()->samples[i] - source.samples[i];
        diff += d * d;
        energy += double(source.samples[i]) * source.samples[i];
    }
    EXPECT_LT(diff / energy, 0.01);  // better than 20 dB signal to error
}

class AudioClipFolder : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The folders have to exist before Write is called, since opening an output stream does
        // not create them.
        fs::create_directories(temp / "Sounds" / "SFX" / "nested");
        Resources::SetRootFolder(temp.path());
    }
    void Write(const fs::path& relative, const std::string& bytes) {
        // Binary mode keeps the encoded bytes unchanged, and the temporary stream closes at the
        // end of the statement, so the file is complete before a test loads it.
        std::ofstream(temp / relative, std::ios::binary) << bytes;
    }

    // gtest builds a new fixture object for each test, so files written by one test are not in the
    // folder of the next.
    testing_support::TempFolder temp{"clips"};
};

TEST_F(AudioClipFolder, LoadAllGivesEveryDecodableClipOfTheFolderByName) {
    const AudioClipData tone = Sine(22050, 1, 0.1f);
    Write("Sounds/SFX/zap.wav", AudioEncoder::Wav16(tone));
    Write("Sounds/SFX/boom.ogg", AudioEncoder::Vorbis(tone, 0.3f));
    Write("Sounds/SFX/broken.wav", "RIFF garbage");
    Write("Sounds/SFX/readme.txt", "not a clip");
    Write("Sounds/SFX/nested/deep.wav", AudioEncoder::Wav16(tone));

    LogCapture log;
    std::vector<AudioClip*> clips = AudioClip::LoadAll("Sounds/SFX/");
    // Five files but two clips: the broken one, the text file and the one in the nested folder are
    // left out. The result comes in name order, not in the order of writing.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "boom");
    EXPECT_EQ(clips[1]->name(), "zap");
    EXPECT_NEAR(clips[1]->length(), 0.1f, 1e-3f);
    EXPECT_TRUE(log.Contains("broken"));
    const int logged = int(log.Entries().size());

    // the same clips again, and the broken one stays quiet
    EXPECT_EQ(AudioClip::LoadAll("Sounds/SFX"), clips);
    // The broken clip was reported by the first LoadAll, and the missing one may be reported on
    // its first request only, so all these calls together add a single log entry.
    EXPECT_EQ(AudioClip::Load("Sounds/SFX/broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/SFX/missing"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/SFX/missing"), nullptr);
    EXPECT_EQ(int(log.Entries().size()), logged + 1);
    EXPECT_TRUE(AudioClip::LoadAll("Sounds/None").empty());
}

// Where no sound is made (the null backend of every headless run and of this fixture), a
// loaded clip keeps its file's bytes: its header gives what a voice needs to run its course,
// and the samples, decoded on the first request, are those Decode gives.
TEST_F(AudioClipFolder, ClipsLoadedWhereNoSoundIsMadeRunTheirCourseAndDecodeOnRequest) {
    const AudioClipData mono = Sine(22050, 1, 0.1f);
    const AudioClipData stereo = Sine(44100, 2, 0.37f);
    struct Case {
        std::string name;
        std::string bytes;
    };
    // Files longer than the part read for the header: their length comes from the file.
    const AudioClipData longer = Sine(44100, 1, 1.5f);
    // Twelve seconds of a high tone at high quality, to keep the Vorbis file large even after
    // compression.
    const AudioClipData song = Sine(44100, 2, 12.0f, 3000.0f);
    for (const Case& c : {Case{"zap.wav", AudioEncoder::Wav16(mono)}, Case{"long.wav", AudioEncoder::Wav16(longer)},
                          Case{"boom.ogg", AudioEncoder::Vorbis(stereo, 0.4f)},
                          Case{"song.ogg", AudioEncoder::Vorbis(song, 0.9f)}}) {
        SCOPED_TRACE(c.name);
        // Guards the two big inputs: if an encoder change made them small, the long-file case
        // would go untested without notice.
        if (c.name.starts_with("long") || c.name.starts_with("song")) ASSERT_GT(c.bytes.size(), 64u * 1024u);
        Write("Sounds/SFX/" + c.name, c.bytes);
        std::string error;
        const auto decoded = AudioClip::Decode("decoded", c.bytes, &error);
        ASSERT_NE(decoded, nullptr) << error;
        AudioClip* loaded = AudioClip::Load("Sounds/SFX/" + fs::path(c.name).stem().string());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->samples(), decoded->samples());
        EXPECT_EQ(loaded->frequency(), decoded->frequency());
        EXPECT_EQ(loaded->channels(), decoded->channels());
        EXPECT_FLOAT_EQ(loaded->length(), decoded->length());

        // A voice only moved on ends where the decoded clip's voice ends.
        AudioMixer moved;
        // Converts the clip's frames to 48 kHz output frames, rounded up: 2205 frames at 22050 Hz
        // become 4800. The voice must still play two frames before that point and be over two
        // frames after it.
        const int outputFrames = int(std::ceil(double(decoded->samples()) * 48000.0 / decoded->frequency()));
        const std::uint32_t voice = moved.Start(loaded->source(), false, {});
        moved.Advance(outputFrames - 2);
        EXPECT_TRUE(moved.IsPlaying(voice));
        moved.Advance(4);
        EXPECT_FALSE(moved.IsPlaying(voice));

        // Mixed, it sounds exactly as the decoded clip does.
        AudioMixer fromBytes, fromSamples;
        // Both mixers are new and use the same settings, so the outputs can be compared for exact
        // equality.
        fromBytes.Start(loaded->source(), false, {});
        fromSamples.Start(decoded->data(), false, {});
        std::vector<float> heard(2 * 512), expected(2 * 512);
        fromBytes.Mix(heard.data(), 512);
        fromSamples.Mix(expected.data(), 512);
        EXPECT_EQ(heard, expected);
        // data() is first called on the loaded clip here, after the voices have run, so the
        // earlier checks see it as Load left it.
        EXPECT_EQ(loaded->data()->samples, decoded->data()->samples);
    }
}

}  // namespace
}  // namespace engine_test
