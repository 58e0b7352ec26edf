// rigtool: writes the skeleton rigs from content/rigs, and draws posed rigs for a look.
//
//   rigtool --rigs DIR --out DIR --art DIR
//       every DIR/*.txt description -> OUT/<rig>.json, built by the builder of its kind, and
//       the pictures of its parts -> ART/<collection>/<image>.svg for the art packer; each rig
//       written is read back by the runtime's reader, and a rig it refuses, or one whose
//       region shows a picture the tool did not draw, fails the build
//   rigtool --preview FILE.png --anims RESOURCES --art DIR RIG SKIN CLIP@SECONDS [CLIP@SECONDS ...]
//       draws one figure per clip, posed at that time by the runtime, from the rig's pictures,
//       side by side (the second half facing left)

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RigBuilder.h"
#include "RigKind.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace fs = std::filesystem;

namespace {

std::string Where(const fs::path& file, int line) {
    return file.string() + ":" + std::to_string(line);
}

bool ReadDescription(const fs::path& file, rigs::Description& out, std::string& error) {
    std::ifstream in(file);
    out.source = file.string();
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "rig") {
            words >> out.rig >> out.kind;
        } else if (keyword == "collection") {
            words >> out.collection;
        } else if (keyword == "set") {
            std::string key, value;
            words >> key;
            std::getline(words >> std::ws, value);
            out.settings[key] = value;
        } else if (keyword == "skin" || keyword == "image") {
            std::string name, part;
            words >> name;
            auto& lists = keyword == "skin" ? out.skins : out.images;
            auto& order = keyword == "skin" ? out.skinOrder : out.imageOrder;
            if (!lists.count(name)) order.push_back(name);
            rigs::PartColours& colours = lists[name];
            while (words >> part) {
                auto eq = part.find('=');
                if (eq == std::string::npos) {
                    error = Where(file, number) + ": '" + part + "' is not part=value";
                    return false;
                }
                colours[part.substr(0, eq)] = part.substr(eq + 1);
            }
        } else {
            error = Where(file, number) + ": unknown keyword '" + keyword + "'";
            return false;
        }
    }
    if (out.rig.empty() || out.kind.empty()) {
        error = file.string() + ": needs 'rig <name> <kind>'";
        return false;
    }
    if (out.collection.empty()) {
        error = file.string() + ": needs 'collection <sprite collection>'";
        return false;
    }
    if (!out.skins.count("default")) {
        error = file.string() + ": needs a 'default' skin";
        return false;
    }
    return true;
}

// Writes `text` unless the file already holds it, so that unchanged outputs keep their time
// and the art packer does not rasterise them again.
void WriteIfChanged(const fs::path& target, const std::string& text) {
    std::ifstream old(target, std::ios::binary);
    std::stringstream current;
    current << old.rdbuf();
    if (current.str() != text) std::ofstream(target, std::ios::binary) << text;
}

// the first region image of the rig that is not "Empty" and not among `images`
std::string MissingImage(const nlohmann::json& rig, const std::map<std::string, std::string>& images) {
    for (const auto& [skin, slots] : rig["skins"].items()) {
        for (const auto& [slot, attachments] : slots.items()) {
            for (const auto& [name, region] : attachments.items()) {
                std::string image = region.value("image", name);
                if (image != "Empty" && !images.count(image)) return skin + "/" + slot + "/" + name + " shows '" + image + "'";
            }
        }
    }
    return {};
}

int WriteRigs(const fs::path& rigsDir, const fs::path& outDir, const fs::path& artDir) {
    fs::create_directories(outDir);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(rigsDir)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::map<std::string, std::string> written;  // "<collection>/<image>" -> SVG, across rigs
    std::map<std::string, std::string> writer;   // who wrote it
    std::set<std::string> rigsWritten;
    for (const fs::path& file : files) {
        rigs::Description description;
        std::string error;
        if (!ReadDescription(file, description, error)) {
            std::fprintf(stderr, "rigtool: %s\n", error.c_str());
            return 1;
        }
        rigs::KindBuilder build = rigs::FindKind(description.kind);
        if (!build) {
            std::string known;
            for (const std::string& name : rigs::KindNames()) known += " " + name;
            std::fprintf(stderr, "rigtool: %s: unknown rig kind '%s' (known:%s)\n", file.c_str(), description.kind.c_str(),
                         known.c_str());
            return 1;
        }
        rigs::RigOutput output;
        if (!build(description, output, error)) {
            std::fprintf(stderr, "rigtool: %s: %s\n", file.c_str(), error.c_str());
            return 1;
        }
        output.rig["collection"] = description.collection;
        if (std::string missing = MissingImage(output.rig, output.images); !missing.empty()) {
            std::fprintf(stderr, "rigtool: %s: %s, a picture the tool did not draw\n", file.c_str(), missing.c_str());
            return 1;
        }
        std::string text = output.rig.dump(1);
        if (!engine::SkeletonJson::Read(text, "Anims/" + description.rig, &error)) {
            std::fprintf(stderr, "rigtool: the rig written for %s is refused: %s\n", file.c_str(), error.c_str());
            return 1;
        }
        for (const auto& [image, svg] : output.images) {
            std::string key = description.collection + "/" + image;
            auto [at, fresh] = written.emplace(key, svg);
            if (!fresh && at->second != svg) {
                std::fprintf(stderr, "rigtool: %s and %s draw '%s' differently\n", writer[key].c_str(), file.c_str(), key.c_str());
                return 1;
            }
            writer[key] = file.string();
        }
        WriteIfChanged(outDir / (description.rig + ".json"), text);
        rigsWritten.insert(description.rig + ".json");
    }
    for (const auto& [key, svg] : written) {
        fs::path target = artDir / (key + ".svg");
        fs::create_directories(target.parent_path());
        WriteIfChanged(target, svg);
    }
    // rigs and pictures no description makes any more would still be shipped
    std::error_code ignored;
    for (const auto& file : fs::directory_iterator(outDir, ignored)) {
        if (file.path().extension() == ".json" && !rigsWritten.count(file.path().filename().string())) {
            fs::remove(file.path(), ignored);
        }
    }
    for (const auto& folder : fs::directory_iterator(artDir, ignored)) {
        if (!folder.is_directory()) continue;
        for (const auto& picture : fs::directory_iterator(folder.path())) {
            std::string key = folder.path().filename().string() + "/" + picture.path().stem().string();
            if (!written.count(key)) fs::remove(picture.path(), ignored);
        }
        if (fs::is_empty(folder.path(), ignored)) fs::remove(folder.path(), ignored);
    }
    std::printf("rigtool: %zu rig(s) in %s, %zu picture(s) in %s\n", files.size(), outDir.c_str(), written.size(),
                artDir.c_str());
    return 0;
}

std::string Num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", v);
    return buffer;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitPlus(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, '+')) parts.push_back(part);
    return parts;
}

// The player's loader draws its head and body rigs interleaved: each rig's slots from these
// on are drawn after the back parts of every rig (head back, body back, head front, body front).
const std::set<std::string> kFrontFrom = {"head_normal", "L_arm02"};

// the picture's own width or height in pixels
double PictureSize(const std::string& svg, const std::string& attribute) {
    auto at = svg.find(" " + attribute + "=\"");
    return at == std::string::npos ? 1.0 : std::atof(svg.c_str() + at + attribute.size() + 3);
}

struct Bounds {
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    void Add(float x, float y) {
        left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
    }
};

// One rig posed at one clip time: the SVG of its back and front parts.
bool Pose(const engine::SkeletonData& data, const fs::path& pictures, const std::string& skin, const std::string& clip,
          float time, bool flip, float offsetX, std::string layers[2], Bounds& bounds, std::string& error) {
    engine::Skeleton skeleton(data);
    if (!skeleton.SetSkin(skin)) return error = "no skin " + skin, false;
    skeleton.SetSlotsToSetupPose();
    skeleton.SetFlipX(flip);
    engine::AnimationState state(data);
    if (!state.SetAnimation(0, clip, true)) return error = "no clip " + clip, false;
    state.Update(time);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    int layer = 0;
    for (int index : skeleton.drawOrder()) {
        const engine::Slot& slot = skeleton.slots()[index];
        if (kFrontFrom.count(slot.data->name)) layer = 1;
        const engine::RegionAttachment* region = slot.attachment;
        if (!region || !region->hasImage()) continue;
        const engine::Bone& bone = skeleton.bones()[slot.data->bone];
        std::string picture = ReadText(pictures / (region->image + ".svg"));
        if (picture.empty()) return error = "no picture " + (pictures / region->image).string(), false;
        const double radians = region->rotation * 3.14159265358979 / 180.0;
        const double pixelsX = PictureSize(picture, "width") / region->width;
        const double pixelsY = PictureSize(picture, "height") / region->height;
        // picture pixel (u, v), y down -> world, y up
        auto place = [&](double u, double v, float& wx, float& wy) {
            double lx = (u / pixelsX - region->width / 2.0) * region->scaleX;
            double ly = (region->height / 2.0 - v / pixelsY) * region->scaleY;
            double rx = std::cos(radians) * lx - std::sin(radians) * ly + region->x;
            double ry = std::sin(radians) * lx + std::cos(radians) * ly + region->y;
            bone.LocalToWorld(static_cast<float>(rx), static_cast<float>(ry), wx, wy);
            wx += offsetX;
            bounds.Add(wx, wy);
        };
        float x0, y0, x1, y1, x2, y2, x3, y3;
        place(0, 0, x0, y0);
        place(1, 0, x1, y1);
        place(0, 1, x2, y2);
        place(region->width * pixelsX, region->height * pixelsY, x3, y3);
        // the sheet's y runs down: the matrix takes world (x, y) to (x, -y)
        layers[layer] += "<g opacity=\"" + Num(slot.color.a * region->color.a) + "\" transform=\"matrix(" + Num(x1 - x0) + " " +
                         Num(-(y1 - y0)) + " " + Num(x2 - x0) + " " + Num(-(y2 - y0)) + " " + Num(x0) + " " + Num(-y0) + ")\">" +
                         picture + "</g>";
    }
    return true;
}

// Poses each figure with the runtime's skeleton and animation state and draws every shown
// region's picture at its world place into one SVG, rasterised to FILE.png (the SVG stays
// beside it); the second half of the figures face left. RIG and SKIN may join several rigs
// drawn as one with '+', listed back to front.
int Preview(const std::string& png, const fs::path& resources, const fs::path& art, const std::string& rigList,
            const std::string& skinList, const std::vector<std::string>& poses) {
    const std::vector<std::string> rigNames = SplitPlus(rigList), skins = SplitPlus(skinList);
    if (rigNames.size() != skins.size()) {
        std::fprintf(stderr, "rigtool: %zu rig(s) but %zu skin(s)\n", rigNames.size(), skins.size());
        return 2;
    }
    std::vector<std::unique_ptr<engine::SkeletonData>> rigs;
    std::vector<fs::path> pictures;
    for (const std::string& name : rigNames) {
        std::string error, text = ReadText(resources / "Anims" / (name + ".json"));
        rigs.push_back(engine::SkeletonJson::Read(text, "Anims/" + name, &error));
        if (!rigs.back()) {
            std::fprintf(stderr, "rigtool: %s\n", error.c_str());
            return 1;
        }
        pictures.push_back(art / nlohmann::json::parse(text).value("collection", ""));
    }
    // figures a rig's width apart, measured on its first pose
    double spacing = 0.0;
    {
        Bounds first;
        std::string unused[2], error;
        std::string clip = poses.empty() ? "" : poses[0].substr(0, poses[0].find('@'));
        for (std::size_t r = 0; r < rigs.size(); ++r) Pose(*rigs[r], pictures[r], skins[r], clip, 0.0f, false, 0.0f, unused, first, error);
        spacing = std::max(1.6, static_cast<double>(first.right - first.left) + 0.5);
    }
    Bounds bounds;
    std::string figures, labels;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        std::string clip = poses[i];
        float time = 0.0f;
        if (auto sign = clip.find('@'); sign != std::string::npos) {
            time = std::stof(clip.substr(sign + 1));
            clip = clip.substr(0, sign);
        }
        std::vector<std::array<std::string, 2>> layers(rigs.size());
        for (std::size_t r = 0; r < rigs.size(); ++r) {
            std::string error;
            if (!Pose(*rigs[r], pictures[r], skins[r], clip, time, i >= (poses.size() + 1) / 2,
                      static_cast<float>(i * spacing), layers[r].data(), bounds, error)) {
                std::fprintf(stderr, "rigtool: %s: %s\n", rigNames[r].c_str(), error.c_str());
                return 1;
            }
        }
        for (int layer : {0, 1}) {
            for (const auto& rig : layers) figures += rig[layer];
        }
        labels += "<text x=\"" + Num(i * spacing) + "\" y=\"LABEL_Y\" font-family=\"DejaVu Sans\" font-size=\"0.16\" " +
                  "text-anchor=\"middle\" fill=\"#1b1f2e\">" + clip + " " + Num(time).substr(0, 4) + "</text>";
    }
    const double scale = 90.0, margin = 0.3;  // sheet pixels per rig unit
    const double left = bounds.left - margin, right = bounds.right + margin, top = bounds.top + margin,
                 bottom = bounds.bottom - margin - 0.25;
    std::string sheet = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num((right - left) * scale) + "\" height=\"" +
                        Num((top - bottom) * scale) + "\"><rect width=\"100%\" height=\"100%\" fill=\"#8c9eb3\"/>" +
                        "<g transform=\"matrix(" + Num(scale) + " 0 0 " + Num(scale) + " " + Num(-left * scale) + " " +
                        Num(top * scale) + ")\"><rect x=\"" + Num(left) + "\" y=\"0\" width=\"" + Num(right - left) +
                        "\" height=\"" + Num(-bottom) + "\" fill=\"#6f8399\"/>" + figures;
    for (std::size_t at; (at = labels.find("LABEL_Y")) != std::string::npos;) labels.replace(at, 7, Num(-bottom - 0.1));
    sheet += labels + "</g></svg>\n";
    fs::path svgFile = fs::path(png).replace_extension(".svg");
    std::ofstream(svgFile, std::ios::binary) << sheet;
    const std::string command = "rsvg-convert -f png -o '" + png + "' '" + svgFile.string() + "'";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "rigtool: could not write %s\n", png.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 6 && args[0] == "--rigs" && args[2] == "--out" && args[4] == "--art") {
        return WriteRigs(args[1], args[3], args[5]);
    }
    if (args.size() >= 8 && args[0] == "--preview" && args[2] == "--anims" && args[4] == "--art") {
        return Preview(args[1], args[3], args[5], args[6], args[7], {args.begin() + 8, args.end()});
    }
    std::fprintf(stderr,
                 "usage: rigtool --rigs DIR --out DIR --art DIR\n"
                 "       rigtool --preview FILE.png --anims RESOURCES --art DIR RIG SKIN CLIP@SECONDS...\n");
    return 2;
}
