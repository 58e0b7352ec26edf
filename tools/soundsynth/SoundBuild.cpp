/*
 * Turns the recipe files of the effects and music folders into game clips in two stages. The first
 * reads every recipe on one thread, claims each clip name and collects errors; any error ends the
 * build before rendering starts. The second lets a group of threads draw indexes from one shared
 * counter over effects and then songs, render, encode and write each clip, and add a report under
 * a lock. Songs whose stored key still matches are skipped. After all threads have joined, clips
 * without a recipe are removed and the reports sorted.
 */
#include "SoundBuild.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "EffectRecipe.h"
#include "SongRecipe.h"
#include "engine/audio/AudioEncoder.h"

namespace soundsynth {

namespace fs = std::filesystem;

namespace {

// Bump when the synthesizer's sound changes, so cached music is made again.
constexpr const char* kSynthVersion = "soundsynth 3";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns true when the file already holds these bytes, which leaves its modification time alone.
// Otherwise the bytes go to a .tmp neighbour that is renamed over the target, so a run stopped
// midway through writing leaves the old file in place.
bool WriteIfChanged(const fs::path& file, const std::string& bytes) {
    std::error_code error;
    if (fs::exists(file, error) && ReadFile(file) == bytes) return true;
    fs::create_directories(file.parent_path(), error);
    const fs::path temp = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename; Windows refuses to move a file that
        // is still open for writing.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) return false;
    }
    fs::rename(temp, file, error);
    return !error;
}

// Xors in each byte and multiplies, wrapping at 64 bits. The version goes in first, so bumping it
// changes the key of every song.
std::string Key(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : std::string(kSynthVersion) + "\n" + text) hash = (hash ^ c) * 1099511628211ull;
    std::ostringstream out;
    out << std::hex << hash;
    return out.str();
}

// A missing folder yields an empty list, not an error. Directory order is unspecified, so sorting
// fixes which of two clips with the same name is claimed first and which one is reported.
std::vector<fs::path> Sources(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Removes clips of a kind that no recipe makes any more, so the game never loads a stale one.
void RemoveStale(const fs::path& folder, const std::string& extension, const std::set<std::string>& keep) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == extension && !keep.count(entry.path().stem().string())) fs::remove(entry.path(), error);
    }
}

// Lossy coding overshoots the peaks a little (up to about 1 dB on drums); a stream whose
// decoded peak comes near full scale is scaled down and encoded again, so it never clips.
std::string EncodeBelowFullScale(engine::AudioClipData& clip) {
    // With a decoded peak of 1.2 the scale is 0.93 / 1.2 = 0.775. The extra 0.02 leaves room
    // because the second encoding is not measured again. The clip is scaled in place, so the
    // caller sees the quieter samples too.
    constexpr float kCeiling = 0.95f;
    std::string bytes = engine::AudioEncoder::Vorbis(clip, 0.4f, 1);
    std::string error;
    auto decoded = engine::AudioClip::Decode("check", bytes, &error);
    // The caller takes an empty string as a failed encoding.
    if (!decoded) return {};
    float peak = 0.0f;
    for (float s : decoded->data()->samples) peak = std::max(peak, std::fabs(s));
    if (peak <= kCeiling) return bytes;
    const float scale = (kCeiling - 0.02f) / peak;
    for (float& s : clip.samples) s *= scale;
    return engine::AudioEncoder::Vorbis(clip, 0.4f, 1);
}

}  // namespace

// Stereo input is measured as one run of samples, both channels together. Silence and an empty
// vector both give -200 dB, the floor of GainToDb.
void Levels(const std::vector<float>& samples, float& peakDb, float& rmsDb) {
    double sum = 0.0;
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
        sum += double(s) * s;
    }
    peakDb = GainToDb(peak);
    rmsDb = GainToDb(samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size()))));
}

BuildResult BuildSounds(const fs::path& sounds, const fs::path& resources, const fs::path& cache, int threads,
                        const fs::path& preview) {
    BuildResult result;
    std::map<std::string, std::string> owners;  // clip name -> where it is made
    // The first claim of a name stays and a later one only adds an error. Effects and songs share
    // the map, so an effect cannot take a song's name either.
    auto claim = [&](const std::string& name, const std::string& where) {
        auto [at, fresh] = owners.emplace(name, where);
        if (!fresh) result.errors.push_back(where + ": the clip '" + name + "' is already made at " + at->second);
        return fresh;
    };

    // effects: quick to make, all of them on every run of the tool
    std::map<std::string, EffectRecipe> effects;
    std::vector<EffectRecipe> order;
    for (const fs::path& file : Sources(sounds / "effects")) {
        try {
            for (EffectRecipe& recipe : ReadEffects(ReadLines(file.string(), ReadFile(file)), effects)) {
                if (!claim(recipe.name, recipe.where)) continue;
                effects[recipe.name] = recipe;
                order.push_back(recipe);
            }
        } catch (const RecipeError& error) {
            result.errors.push_back(error.what());
        }
    }

    struct SongJob {
        const SongFile* file;
        const Song* song;
        std::string key;
    };
    // Jobs hold raw pointers into these objects. Each SongFile sits behind a unique_ptr, so its
    // address stays the same when it is moved into this vector and when the vector grows.
    std::vector<std::unique_ptr<SongFile>> songFiles;
    std::vector<SongJob> jobs;
    for (const fs::path& file : Sources(sounds / "music")) {
        try {
            const std::string text = ReadFile(file);
            auto parsed = std::make_unique<SongFile>(ReadSongs(ReadLines(file.string(), text)));
            for (const Song& song : parsed->songs) {
                // The key covers the whole file, because songs share its instruments and patterns:
                // editing one line renders every song in that file again.
                if (claim(song.name, song.where)) jobs.push_back({parsed.get(), &song, Key(text + "\n@" + song.name)});
            }
            songFiles.push_back(std::move(parsed));
        } catch (const RecipeError& error) {
            result.errors.push_back(error.what());
        }
    }
    if (!result.Ok()) return result;

    const fs::path sfx = resources / "Sounds" / "SFX";
    const fs::path bgm = resources / "Sounds" / "BGM";
    std::mutex lock;
    std::atomic<std::size_t> next{0};
    const std::size_t total = order.size() + jobs.size();
    auto work = [&] {
        // Each index is handed out once. With 10 effects and 3 songs, 0 to 9 are effects and 10 to
        // 12 are songs 0 to 2.
        for (std::size_t i = next++; i < total; i = next++) {
            ClipReport report;
            std::vector<float> samples;
            std::string error;
            if (i < order.size()) {
                const EffectRecipe& recipe = order[i];
                report.name = recipe.name;
                report.kind = "sfx";
                samples = RenderEffect(recipe, kRate);
                // The length must be taken before the samples are moved into the clip; they are
                // moved back afterwards for the levels and the preview.
                report.seconds = float(samples.size()) / float(kRate);
                engine::AudioClipData clip{kRate, 1, std::move(samples)};
                if (!WriteIfChanged(sfx / (recipe.name + ".wav"), engine::AudioEncoder::Wav16(clip))) error = "cannot write " + recipe.name;
                samples = std::move(clip.samples);
            } else {
                const SongJob& job = jobs[i - order.size()];
                const Song& song = *job.song;
                report.name = song.name;
                report.kind = "bgm";
                const fs::path target = bgm / (song.name + ".ogg");
                const fs::path keyFile = cache / (song.name + ".key");
                std::error_code ignored;
                // A missing key file reads as empty text, which never equals a key, so the song is
                // rendered. A cached song leaves samples empty and so gets no levels, length or
                // preview.
                if (fs::exists(target, ignored) && ReadFile(keyFile) == job.key) {
                    report.cached = true;
                } else {
                    samples = RenderSong(*job.file, song, kRate);
                    report.seconds = float(samples.size() / 2) / float(kRate);
                    engine::AudioClipData clip{kRate, 2, std::move(samples)};
                    std::string bytes = EncodeBelowFullScale(clip);
                    samples = std::move(clip.samples);
                    // The key is written last and only after the track succeeded; otherwise a
                    // failed write would look up to date on the next run.
                    if (bytes.empty() || !WriteIfChanged(target, bytes) || !WriteIfChanged(keyFile, job.key)) {
                        error = "cannot encode or write " + song.name;
                    }
                }
            }
            if (!samples.empty()) {
                Levels(samples, report.peakDb, report.rmsDb);
                if (!preview.empty()) {
                    engine::AudioClipData copy{kRate, report.kind == "bgm" ? 2 : 1, samples};
                    WriteIfChanged(preview / (report.name + ".wav"), engine::AudioEncoder::Wav16(copy));
                }
            }
            // Only the shared result needs the lock; rendering and file writing run in parallel
            // outside it.
            std::lock_guard<std::mutex> guard(lock);
            if (!error.empty()) result.errors.push_back(error);
            result.clips.push_back(report);
        }
    };
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works as well; with threads at 1 or less no
    // other thread is started.
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    std::set<std::string> sfxNames, bgmNames;
    for (const EffectRecipe& recipe : order) sfxNames.insert(recipe.name);
    // Cached songs are in jobs too, so their tracks survive the clean-up.
    for (const SongJob& job : jobs) bgmNames.insert(job.song->name);
    RemoveStale(sfx, ".wav", sfxNames);
    RemoveStale(bgm, ".ogg", bgmNames);
    // Threads finish in varying order; sorting puts bgm before sfx, then goes by name.
    std::sort(result.clips.begin(), result.clips.end(), [](const ClipReport& a, const ClipReport& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.name < b.name;
    });
    return result;
}

}  // namespace soundsynth
