// rigtool: writes the skeleton rigs from content/rigs, and draws posed rigs for a look.
//
//   rigtool --rigs DIR --out DIR --art DIR
//       every DIR/*.txt description -> OUT/<rig>.json, built by the builder of its kind, and
//       the pictures of its parts -> ART/<collection>/<image>.svg for the art packer; each rig
//       written is read back by the runtime's reader, and a rig it refuses, or one whose
//       region shows a picture the tool did not draw, fails the build
//   rigtool --preview FILE.png --anims DIR RIG SKIN CLIP@SECONDS [CLIP@SECONDS ...]
//       draws one figure per clip, posed at that time, side by side (the second half facing left)

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RigKind.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/skeleton/SkeletonAnimation.h"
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

int Preview(const std::string& png, const fs::path& animsRoot, const std::string& rig, const std::string& skin,
            const std::vector<std::string>& poses) {
    engine::Runtime::ResetForTests();
    engine::Resources::SetRootFolder(animsRoot);
    std::string error;
    const int width = 200 * static_cast<int>(poses.size()), height = 300;
    auto backend = engine::SdlBackend::CreateOffscreen(width, height, &error);
    if (!backend) {
        std::fprintf(stderr, "rigtool: no offscreen renderer: %s\n", error.c_str());
        return 1;
    }
    engine::Graphics::SetBackend(std::move(backend));
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    float halfHeight = 1.5f;
    float halfWidth = halfHeight * width / height;
    cameraObject->transform()->SetPosition({halfWidth - 1.0f, 1.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(halfHeight);
    camera->SetBackgroundColor({0.55f, 0.62f, 0.7f, 1.0f});
    for (std::size_t i = 0; i < poses.size(); ++i) {
        std::string clip = poses[i];
        float at = 0.0f;
        if (auto sign = clip.find('@'); sign != std::string::npos) {
            at = std::stof(clip.substr(sign + 1));
            clip = clip.substr(0, sign);
        }
        engine::GameObject* go = engine::GameObject::Create(clip);
        go->transform()->SetPosition({static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
        auto* anim = go->AddComponent<engine::SkeletonAnimation>();
        anim->Initialize(rig);
        if (!anim->skeleton().SetSkin(skin)) return 1;
        anim->skeleton().SetSlotsToSetupPose();
        anim->skeleton().SetFlipX(i >= (poses.size() + 1) / 2);
        if (!anim->state().SetAnimation(0, clip, true)) return 1;
        anim->UpdateAnimation(at);
    }
    engine::Graphics::Render();
    if (!engine::Graphics::SaveScreenshot(png)) {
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
    if (args.size() >= 6 && args[0] == "--preview" && args[2] == "--anims") {
        return Preview(args[1], args[3], args[4], args[5], {args.begin() + 6, args.end()});
    }
    std::fprintf(stderr,
                 "usage: rigtool --rigs DIR --out DIR --art DIR\n"
                 "       rigtool --preview FILE.png --anims RESOURCES RIG SKIN CLIP@SECONDS...\n");
    return 2;
}
