/*
 * Turns folders of SVG files into packed sprite pages with a text definition for each set and
 * scale. Run drives the stages in a fixed order: Scan fills sets_, CheckUses compares the tables
 * against it, Rasterise brings the PNG cache up to date through rsvg-convert child processes, and
 * WriteSet loads those PNGs, packs them and writes the results. WriteSet records its outputs in
 * written_, which RemoveStaleOutputs then uses to decide what to delete. Faults are printed and
 * carried along in a bool, so one run can report several of them.
 */
#include "ArtBuild.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "SpritePacker.h"

namespace artpack {

namespace fs = std::filesystem;

namespace {

constexpr int kScales[] = {1, 2};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Keeps empty fields and returns at least one part: "a||b" gives "a", "" and "b", and an empty
// text gives one empty string. Column numbers therefore stay aligned when a cell is blank.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Decides whether a cached PNG can be reused. A missing output or an unreadable time counts as out
// of date, and so do equal times, so doubtful cases are rendered again.
bool Newer(const fs::path& output, const fs::path& source) {
    std::error_code error;
    const auto out = fs::last_write_time(output, error);
    if (error) return false;
    const auto in = fs::last_write_time(source, error);
    return !error && out > in;
}

// One running converter. The child writes to partial, and Finish moves that to output only after a
// clean exit.
struct Job {
    pid_t pid = -1;
    fs::path svg;
    fs::path partial;
    fs::path output;
};

// Returns the child's pid, or a negative value when fork fails. The strings are built before the
// fork, so the child has nothing to do but exec.
pid_t StartRsvg(const fs::path& svg, const fs::path& output, int scale) {
    const std::string zoom = std::to_string(scale);
    const std::string out = output.string();
    const std::string in = svg.string();
    const pid_t pid = fork();
    if (pid == 0) {
        const char* args[] = {"rsvg-convert", "-z", zoom.c_str(), "-f", "png", "-o", out.c_str(), in.c_str(), nullptr};
        execvp(args[0], const_cast<char* const*>(args));
        // Reached only when exec fails, for example because rsvg-convert is not installed; Finish
        // then reports exit 127. _exit is used because exit would flush stdio buffers copied from
        // the parent and print their text twice.
        _exit(127);
    }
    return pid;
}

// Blocks until this job's child ends and reaps it, so it must be called once per started job.
bool Finish(const Job& job) {
    int status = 0;
    waitpid(job.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "artpack: %s: cannot be rasterised (rsvg-convert %s %d)\n", job.svg.c_str(),
                     WIFEXITED(status) ? "exit" : "signal", WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        std::error_code ignored;
        fs::remove(job.partial, ignored);
        return false;
    }
    std::error_code error;
    // The rename is what makes a picture count as cached. An interrupted render leaves only a
    // .part file, which Newer never looks at.
    fs::rename(job.partial, job.output, error);
    if (error) {
        std::fprintf(stderr, "artpack: %s: %s\n", job.output.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

ArtBuild::ArtBuild(ArtOptions options) : options_(std::move(options)) {}

bool ArtBuild::Run() {
    // The short circuit matters: a duplicate or an unknown sprite name stops the run before any
    // converter is started, and packing starts only when all the PNGs are in place.
    if (!Scan() || !CheckUses() || !Rasterise()) return false;
    bool ok = true;
    for (int scale : kScales) {
        // WriteSet stands before the && so that the remaining sets are still tried after one
        // fails.
        for (const SetSource& set : sets_) ok = WriteSet(set, scale) && ok;
        // A failed set has not listed all its files in written_, so cleaning up then would delete
        // its earlier output. As ok carries over between scales, a failure at 1x also prevents the
        // cleanup at 2x.
        if (ok) RemoveStaleOutputs(scale);
    }
    return ok;
}

bool ArtBuild::Scan() {
    std::vector<fs::path> roots{options_.art};
    roots.insert(roots.end(), options_.moreArt.begin(), options_.moreArt.end());
    std::map<std::string, SetSource> sets;
    // Lower-case keys make Star.svg and star.svg in one set a duplicate. The map spans all roots,
    // so a clash between two trees is caught too.
    std::map<std::string, std::map<std::string, fs::path>> seen;  // set -> lower-case sprite name -> source
    bool ok = true;
    for (const fs::path& root : roots) {
        std::error_code error;
        if (!fs::is_directory(root, error)) {
            std::fprintf(stderr, "artpack: %s: no art folder\n", root.c_str());
            return false;
        }
        for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
            if (!folder.is_directory()) continue;
            const std::string name = folder.path().filename().string();
            // try_emplace leaves an existing entry alone, so a folder of the same name in a later
            // root adds to the set already begun.
            SetSource& set = sets.try_emplace(name, SetSource{name, {}}).first->second;
            for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
                if (!file.is_regular_file() || Lower(file.path().extension().string()) != ".svg") continue;
                const auto [at, fresh] = seen[name].emplace(Lower(file.path().stem().string()), file.path());
                if (!fresh) {
                    std::fprintf(stderr, "artpack: duplicate sprite name '%s' in set %s: %s and %s\n",
                                 file.path().stem().c_str(), name.c_str(), at->second.c_str(), file.path().c_str());
                    ok = false;
                    continue;
                }
                set.svgs.push_back(file.path());
            }
        }
    }
    for (auto& [name, set] : sets) {
        // Directory iteration has no specified order. Sorting here, with the map ordering the sets
        // by name, gives the packer its pictures in a repeatable order.
        std::sort(set.svgs.begin(), set.svgs.end());
        sets_.push_back(std::move(set));
    }
    return ok;
}

bool ArtBuild::CheckUses() const {
    // Set name to sprite names in their exact case, unlike the duplicate check in Scan: a table
    // that says "star" does not match Star.svg.
    std::map<std::string, std::set<std::string>> provided;
    for (const SetSource& set : sets_) {
        auto& names = provided[set.name];
        for (const fs::path& svg : set.svgs) names.insert(svg.stem().string());
    }
    struct Source {
        fs::path table;
        int spriteColumn;
        int setColumn;  // -1: every row names a sprite of `set`
        std::string set;
        bool listed;  // a listing table names every row's sprite; column uses skip "none" and empty cells
        int skipColumn;
        std::string skipValue;
    };
    std::vector<Source> sources;
    // Listing tables have the sprite in column 0 and its set in column 1, with no skip column.
    for (const fs::path& table : options_.uses) sources.push_back({table, 0, 1, {}, true, -1, {}});
    for (const ArtOptions::ColumnUse& use : options_.columnUses) {
        sources.push_back({use.table, use.column, use.setColumn, use.set, false, use.skipColumn, use.skipValue});
    }

    bool ok = true;
    for (const Source& source : sources) {
        std::ifstream in(source.table);
        if (!in) {
            std::fprintf(stderr, "artpack: %s: cannot be read\n", source.table.c_str());
            ok = false;
            continue;
        }
        std::string line;
        // Blank and comment lines are counted as well, so the number reported matches the one an
        // editor shows.
        for (int number = 1; std::getline(in, line); ++number) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            const std::vector<std::string> cells = Split(line, '|');
            // A column that is negative or past the end of a short row reads as empty.
            const auto cell = [&cells](int index) {
                return index >= 0 && static_cast<size_t>(index) < cells.size() ? cells[static_cast<size_t>(index)] : std::string();
            };
            if (source.skipColumn >= 0 && cell(source.skipColumn) == source.skipValue) continue;
            const std::string set = source.setColumn >= 0 ? cell(source.setColumn) : source.set;
            // In a column use, "tree&bush" is checked as two sprites; in a listing table the same
            // cell is a single name.
            const std::vector<std::string> sprites =
                source.listed ? std::vector<std::string>{cell(source.spriteColumn)} : Split(cell(source.spriteColumn), '&');
            for (const std::string& sprite : sprites) {
                // Listing tables get no such exemption: an empty or "none" sprite cell there is
                // looked up like any other name and reported if no source has it.
                if (!source.listed && (sprite.empty() || sprite == "none")) continue;
                const auto found = provided.find(set);
                if (found == provided.end() || !found->second.contains(sprite)) {
                    std::fprintf(stderr, "artpack: %s:%d: sprite '%s' of set '%s' has no source %s\n",
                                 source.table.filename().c_str(), number, sprite.c_str(), set.c_str(),
                                 (options_.art / set / (sprite + ".svg")).c_str());
                    ok = false;
                }
            }
        }
    }
    return ok;
}

fs::path ArtBuild::CachedPng(const SetSource& set, const fs::path& svg, int scale) const {
    return options_.cache / set.name / (svg.stem().string() + "@" + std::to_string(scale) + "x.png");
}

bool ArtBuild::Rasterise() {
    std::vector<Job> running;
    bool ok = true;
    for (const SetSource& set : sets_) {
        fs::create_directories(options_.cache / set.name);
        for (const fs::path& svg : set.svgs) {
            for (int scale : kScales) {
                const fs::path output = CachedPng(set, svg, scale);
                if (Newer(output, svg)) continue;
                // At the limit, this waits for the oldest job, even if a later one has already
                // ended. With jobs at 4, the fifth render starts once the first is finished.
                if (static_cast<int>(running.size()) >= options_.jobs) {
                    ok = Finish(running.front()) && ok;
                    running.erase(running.begin());
                }
                fs::path partial = output;
                partial += ".part";
                const pid_t pid = StartRsvg(svg, partial, scale);
                if (pid < 0) {
                    std::fprintf(stderr, "artpack: cannot start rsvg-convert for %s\n", svg.c_str());
                    ok = false;
                    continue;
                }
                running.push_back({pid, svg, partial, output});
            }
        }
    }
    // The children still running must be collected before WriteSet opens their PNGs, and also
    // after a failure, so that none is left behind.
    for (const Job& job : running) ok = Finish(job) && ok;
    return ok;
}

bool ArtBuild::WriteSet(const SetSource& set, int scale) {
    SpritePacker packer;
    bool ok = true;
    for (const fs::path& svg : set.svgs) {
        const fs::path png = CachedPng(set, svg, scale);
        int width = 0, height = 0, channels = 0;
        // The final 4 forces RGBA whatever the file holds, which is why the copy below takes width
        // * height * 4 bytes; channels receives the file's own count and is not used.
        stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
        if (!pixels) {
            std::fprintf(stderr, "artpack: %s: the rasterised picture cannot be read\n", svg.c_str());
            ok = false;
            continue;
        }
        // The packer's padding has to fit on the page along with the picture, so the limit is the
        // page size less the padding.
        if (width > SpritePacker::kMaxPageSize - SpritePacker::kPadding ||
            height > SpritePacker::kMaxPageSize - SpritePacker::kPadding) {
            std::fprintf(stderr, "artpack: %s: %dx%d at %dx is larger than a page\n", svg.c_str(), width, height, scale);
            stbi_image_free(pixels);
            ok = false;
            continue;
        }
        Image picture{width, height, std::vector<std::uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4)};
        stbi_image_free(pixels);
        packer.Add(svg.stem().string(), std::move(picture));
    }
    // Any bad picture ends the set before a file is written, leaving its previous pages and
    // definition as they were.
    if (!ok) return false;

    const PackResult packed = packer.Pack();
    const std::string scaleName = std::to_string(scale) + "x";
    const fs::path folder = options_.resources / "Sprites" / scaleName;
    fs::create_directories(folder);
    std::string text = "# " + set.name + " at " + scaleName + ", made by artpack from content/art/" + set.name + "\n";
    text += "scale " + std::to_string(scale) + "\n";
    for (size_t i = 0; i < packed.pages.size(); ++i) {
        const Image& page = packed.pages[i];
        const std::string file = set.name + "_" + std::to_string(i) + ".png";
        // The last argument is the row stride in bytes: four per pixel, with no gap between rows.
        if (!stbi_write_png((folder / file).c_str(), page.width, page.height, 4, page.rgba.data(), page.width * 4)) {
            std::fprintf(stderr, "artpack: %s: cannot be written\n", (folder / file).c_str());
            return false;
        }
        // Entries have the form "1x/ui_0.png". RemoveStaleOutputs builds its names the same way,
        // and the scale prefix keeps equal file names at 1x and 2x apart.
        written_.push_back(scaleName + "/" + file);
        text += "page " + std::to_string(i) + " " + file + " " + std::to_string(page.width) + " " +
                std::to_string(page.height) + "\n";
    }
    for (const PackedSprite& s : packed.sprites) {
        text += "sprite " + s.name + " " + std::to_string(s.page) + " " + std::to_string(s.x) + " " +
                std::to_string(s.y) + " " + std::to_string(s.width) + " " + std::to_string(s.height) + " " +
                std::to_string(s.offsetX) + " " + std::to_string(s.offsetY) + " " + std::to_string(s.fullWidth) +
                " " + std::to_string(s.fullHeight) + "\n";
    }
    const std::string definition = set.name + ".txt";
    // Written after the pages, so a page that fails to write returns before the definition is
    // replaced. The temporary stream closes at the end of this statement.
    std::ofstream(folder / definition, std::ios::binary) << text;
    written_.push_back(scaleName + "/" + definition);
    return true;
}

// Deletes whatever this run did not write in the scale's folder, such as the pages of a removed
// set or a surplus page of one that shrank. It relies on written_ being complete for this scale.
void ArtBuild::RemoveStaleOutputs(int scale) const {
    const std::string scaleName = std::to_string(scale) + "x";
    const fs::path folder = options_.resources / "Sprites" / scaleName;
    std::error_code error;
    // With the error code overload, a folder that does not exist gives an empty range instead of
    // throwing.
    for (const fs::directory_entry& file : fs::directory_iterator(folder, error)) {
        const std::string name = scaleName + "/" + file.path().filename().string();
        if (std::find(written_.begin(), written_.end(), name) == written_.end()) fs::remove(file.path(), error);
    }
}

}  // namespace artpack
