// soundsynth: renders the game's sound effects and music from their text recipes.
//
//   soundsynth --sounds <dir> --resources <dir> --cache <dir> [--threads n] [--report] [--stamp <file>]
//            [--preview <dir>]
//
// Prints one line per clip with its length and levels when asked; exits 1 with every
// recipe error listed (file and line), writing nothing.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "SoundBuild.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--report") {
            report = true;
        } else if (i + 1 < argc) {
            options[arg] = argv[++i];
        }
    }
    if (!options.count("--sounds") || !options.count("--resources") || !options.count("--cache")) {
        std::cerr << "usage: soundsynth --sounds <dir> --resources <dir> --cache <dir> [--threads n] [--report] [--stamp <file>]\n";
        return 2;
    }
    int threads = 2;
    if (options.count("--threads")) threads = std::max(1, std::atoi(options["--threads"].c_str()));
    const soundsynth::BuildResult result =
        soundsynth::BuildSounds(options["--sounds"], options["--resources"], options["--cache"], threads, options["--preview"]);
    if (!result.Ok()) {
        for (const std::string& error : result.errors) std::cerr << error << "\n";
        std::cerr << "soundsynth: " << result.errors.size() << " error(s)\n";
        return 1;
    }
    int cached = 0;
    for (const soundsynth::ClipReport& clip : result.clips) {
        cached += clip.cached ? 1 : 0;
        if (!report) continue;
        if (clip.cached) {
            std::printf("%s  %-28s  (unchanged)\n", clip.kind.c_str(), clip.name.c_str());
        } else {
            std::printf("%s  %-28s  %6.2f s  peak %6.1f dB  rms %6.1f dB\n", clip.kind.c_str(), clip.name.c_str(),
                        double(clip.seconds), double(clip.peakDb), double(clip.rmsDb));
        }
    }
    std::printf("soundsynth: %zu clips (%d music tracks unchanged)\n", result.clips.size(), cached);
    if (options.count("--stamp")) std::ofstream(options["--stamp"]) << "ok\n";
    return 0;
}
