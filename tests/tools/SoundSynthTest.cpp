// The sound synthesizer as the build runs it: recipes become clips the game decodes, at the
// levels and lengths they ask for; music is made again only when its recipe changes; a bad
// recipe stops the build with its file and line.

#include <gtest/gtest.h>

#include "support/CommandRun.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using SynthRun = testing_support::CommandRun;

// SHOT_2 has to follow SHOT, since `like` finds only earlier sounds. HUM lasts one second and its
// rates are whole numbers, so 110 and 55 cycles and 4 tremolo swings all finish at the end of the
// clip, which lets the loop wrap without a jump.
constexpr const char* kEffects = R"(# a shot and its variant, a loop
sound SHOT peak -6 echo 0.04 feedback 0.2 wet 0.2
  layer noise dur 0.1 decay 0.02 lp 8000>1500 hp 300
  layer sine dur 0.08 freq 160>60 decay 0.03 drive 2
end
sound SHOT_2 like SHOT pitch 1.1 seed 2
sound HUM peak -10 loop 1
  layer sine dur 1 freq 110 tremolo 4 tremdepth 0.3
  layer saw dur 1 freq 55 lp 400
end
)";

// Both instrument lines hold four groups of four steps; lines of one pattern must agree in their
// step count. The song plays the pattern twice, so 32 steps at 4 a beat make 8 beats, or 4 seconds
// at tempo 120.
constexpr const char* kSong = R"(instrument lead wave square duty 0.25 decay 0.2 sustain 0.5 release 0.1 echo 0.3
instrument kick drum kick
pattern A
  lead  c5 . e5 . | g5 . . - | c6+e6 . . . | b5! . f#5 .
  kick  x - - -   | x - - -  | x - - -     | x - x? -
end
song TUNE tempo 120 steps 4 peak -1
  play A A+2
end
)";

// A test writes recipes, runs the real tool with `Synth` and decodes the results with `Clip`.
// Recipes, clips and the cache share one temporary folder, so a second run in the same test meets
// the results of the first, while other tests start from nothing. `folder_` must be declared
// before `dir_`, which the constructor fills from it.
class SoundSynthTest : public ::testing::Test {
protected:
    SoundSynthTest() : dir_(folder_.path()) {
        fs::create_directories(dir_ / "sounds" / "effects");
        fs::create_directories(dir_ / "sounds" / "music");
    }
    // `file` includes its subfolder, which must already exist: opening a stream creates no
    // folders, and a failed write raises no error here.
    void Recipe(const std::string& file, const std::string& text) {
        std::ofstream(dir_ / "sounds" / file, std::ios::binary | std::ios::trunc) << text;
    }
    SynthRun Synth() {
        const fs::path tool = fs::path(ONAIR_BINARY).parent_path() / "tools" / "soundsynth" / "soundsynth";
        const std::string command = tool.string() + " --sounds " + (dir_ / "sounds").string() + " --resources " +
                                    (dir_ / "res").string() + " --cache " + (dir_ / "cache").string() + " --report 2>&1";
        return testing_support::RunCommand(command);
    }
    // The clip goes through the engine's own decoder, so a file the game could not play fails
    // here. A missing file is read as no bytes. On failure the test is marked failed but goes on,
    // and null is returned for the caller to check.
    std::unique_ptr<engine::AudioClip> Clip(const std::string& relative) {
        std::ifstream in(dir_ / "res" / "Sounds" / relative, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string error;
        auto clip = engine::AudioClip::Decode(relative, bytes.str(), &error);
        EXPECT_NE(clip, nullptr) << relative << ": " << error;
        return clip;
    }
    // Absolute values are compared, so a downward swing counts as much as an upward one. A clip
    // without samples gives 0.
    static float Peak(const engine::AudioClip& clip) {
        float peak = 0.0f;
        for (float s : clip.data()->samples) peak = std::max(peak, std::fabs(s));
        return peak;
    }

    testing_support::TempFolder folder_{"soundsynth"};
    fs::path dir_;
};

TEST_F(SoundSynthTest, RecipesBecomeClipsAtTheirPeakAndLength) {
    Recipe("effects/shots.txt", kEffects);
    Recipe("music/tune.txt", kSong);
    const SynthRun run = Synth();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    auto shot = Clip("SFX/SHOT.wav");
    auto variant = Clip("SFX/SHOT_2.wav");
    auto hum = Clip("SFX/HUM.wav");
    auto tune = Clip("BGM/TUNE.ogg");
    // `Clip` does not end the test on failure, so all four pointers are checked here before they
    // are used.
    ASSERT_TRUE(shot && variant && hum && tune);
    EXPECT_EQ(shot->channels(), 1);
    // -6 dB is 10^(-6/20), about 0.501, which lies within the 0.002 allowed around 0.5.
    EXPECT_NEAR(Peak(*shot), 0.5f, 0.002f) << "peak -6 dB";
    EXPECT_NE(shot->data()->samples, variant->data()->samples);
    // a loop is exactly its length and wraps without a jump
    EXPECT_EQ(hum->samples(), 44100);
    // When the clip loops, the last sample is followed by the first, so those two have to be
    // close.
    const auto& loop = hum->data()->samples;
    EXPECT_LT(std::fabs(loop.front() - loop.back()), 0.02f);
    // two patterns of 16 steps at 120 beats a minute, 4 steps a beat: 4 s, stereo
    EXPECT_EQ(tune->channels(), 2);
    // `samples()` counts each moment once, not once per channel: 4 seconds give 176400 although
    // the clip is stereo.
    EXPECT_EQ(tune->samples(), 4 * 44100);
    // near its peak of -1 dB, and never at full scale once decoded
    EXPECT_GT(Peak(*tune), 0.75f);
    // -1 dB is about 0.89. The music gets a range where the WAV effect gets a close match, because
    // the compressed clip does not return the exact samples that went in.
    EXPECT_LE(Peak(*tune), 0.95f);
    EXPECT_NE(run.output.find("SHOT_2"), std::string::npos);
}

TEST_F(SoundSynthTest, MusicIsMadeAgainOnlyWhenItsRecipeChangesAndStaleClipsGo) {
    Recipe("effects/shots.txt", kEffects);
    Recipe("music/tune.txt", kSong);
    ASSERT_EQ(Synth().exitCode, 0);
    // Nothing has changed between the two runs, so the music has to be reported as kept.
    SynthRun again = Synth();
    EXPECT_NE(again.output.find("(unchanged)"), std::string::npos) << again.output;

    std::string changed = kSong;
    // Doubling the tempo halves the 4 seconds, so the length checked below proves that the new
    // clip was written, beyond what the report says.
    changed.replace(changed.find("tempo 120"), 9, "tempo 240");
    Recipe("music/tune.txt", changed);
    again = Synth();
    // The effects recipe is the same as before in this run too, yet the mark must be absent: it is
    // given to music, not to effects.
    EXPECT_EQ(again.output.find("(unchanged)"), std::string::npos) << again.output;
    EXPECT_EQ(Clip("BGM/TUNE.ogg")->samples(), 2 * 44100);

    // The recipe file stays but no longer names SHOT, so clearing has to go by the sounds a recipe
    // makes, not by whether its file is still there.
    Recipe("effects/shots.txt", "sound ONLY\n  layer sine dur 0.1\nend\n");
    ASSERT_EQ(Synth().exitCode, 0);
    EXPECT_FALSE(fs::exists(dir_ / "res" / "Sounds" / "SFX" / "SHOT.wav"));
    EXPECT_TRUE(fs::exists(dir_ / "res" / "Sounds" / "SFX" / "ONLY.wav"));
}

TEST_F(SoundSynthTest, ABadRecipeStopsTheBuildWithItsFileAndLine) {
    struct Case {
        std::string file, text, where, message;
    };
    const Case cases[] = {
        {"effects/a.txt", "sound A\n  layer sine dur 0.1 wobble 3\nend\n", "a.txt:2", "unknown setting 'wobble'"},
        {"effects/a.txt", "sound A\n  layer sine freq 0>100\nend\n", "a.txt:2", "'freq' must be above 0"},
        {"effects/a.txt", "sound A\n  layer hum dur 1\nend\n", "a.txt:2", "a layer starts with its wave"},
        {"effects/a.txt", "sound A peak 3\n  layer sine\nend\n", "a.txt:1", "would clip"},
        {"effects/a.txt", "sound A\n  layer sine dur 0.1\n", "a.txt:2", "has no 'end'"},
        {"effects/a.txt", "sound B like NONE\n", "a.txt:1", "'like' names no earlier sound 'NONE'"},
        {"effects/a.txt", "sound A\n  layer sine dur x\nend\n", "a.txt:2", "'dur' needs a number, not 'x'"},
        {"music/m.txt", "instrument i\npattern P\n  i c4 . .\n  i c4 .\nend\n", "m.txt:4", "2 steps, the pattern's first line 3"},
        {"music/m.txt", "pattern P\n  nobody c4\nend\n", "m.txt:2", "no instrument 'nobody'"},
        {"music/m.txt", "instrument i\npattern P\n  i h4\nend\n", "m.txt:3", "'h4' is no note"},
        {"music/m.txt", "instrument i\nsong S\n  play Q\nend\n", "m.txt:3", "no pattern 'Q'"},
        {"music/m.txt", "instrument i\npattern P\n  i c4\nend\nsong A\n  play P\nend\n", "m.txt:5", "already made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The whole tree is rebuilt, or the recipe of the case before could be the one that stops
        // the run.
        fs::remove_all(dir_ / "sounds");
        fs::create_directories(dir_ / "sounds" / "effects");
        fs::create_directories(dir_ / "sounds" / "music");
        if (c.message == "already made") Recipe("effects/a.txt", "sound A\n  layer sine dur 0.1\nend\n");
        Recipe(c.file, c.text);
        const SynthRun run = Synth();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find(c.where), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace
