// rigtool: writes the skeleton rigs from content/rigs, and draws posed rigs for a look.
//
//   rigtool --rigs DIR --out DIR
//       every DIR/*.txt description -> OUT/<rig>.json; each file written is read back by the
//       runtime's reader, and any file it refuses fails the build
//   rigtool --preview FILE.png --anims DIR RIG SKIN CLIP@SECONDS [CLIP@SECONDS ...]
//       draws one figure per clip, posed at that time, side by side (the second half facing left)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Humanoid.h"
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

struct Description {
    std::string rig;
    std::string kind;
    std::map<std::string, rigs::PartColours> skins;
};

bool ReadDescription(const fs::path& file, Description& out, std::string& error) {
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "rig") {
            words >> out.rig >> out.kind;
        } else if (keyword == "skin") {
            std::string name, part;
            words >> name;
            rigs::PartColours& colours = out.skins[name];
            while (words >> part) {
                auto eq = part.find('=');
                if (eq == std::string::npos) {
                    error = file.string() + ":" + std::to_string(number) + ": '" + part + "' is not part=colour";
                    return false;
                }
                colours[part.substr(0, eq)] = part.substr(eq + 1);
            }
        } else {
            error = file.string() + ":" + std::to_string(number) + ": unknown keyword '" + keyword + "'";
            return false;
        }
    }
    if (out.rig.empty() || out.kind != "humanoid") {
        error = file.string() + ": needs 'rig <name> humanoid'";
        return false;
    }
    if (!out.skins.count("default")) {
        error = file.string() + ": needs a 'default' skin";
        return false;
    }
    return true;
}

int WriteRigs(const fs::path& rigsDir, const fs::path& outDir) {
    fs::create_directories(outDir);
    int written = 0;
    for (const auto& entry : fs::directory_iterator(rigsDir)) {
        if (entry.path().extension() != ".txt") continue;
        Description description;
        std::string error;
        if (!ReadDescription(entry.path(), description, error)) {
            std::fprintf(stderr, "rigtool: %s\n", error.c_str());
            return 1;
        }
        std::string text = rigs::BuildHumanoid(description.skins).dump(1);
        if (!engine::SkeletonJson::Read(text, "Anims/" + description.rig, &error)) {
            std::fprintf(stderr, "rigtool: the rig written for %s is refused: %s\n", entry.path().c_str(), error.c_str());
            return 1;
        }
        fs::path target = outDir / (description.rig + ".json");
        std::ifstream old(target);
        std::stringstream current;
        current << old.rdbuf();
        if (current.str() != text) std::ofstream(target, std::ios::binary) << text;
        ++written;
    }
    std::printf("rigtool: %d rig(s) in %s\n", written, outDir.c_str());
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
    if (args.size() == 4 && args[0] == "--rigs" && args[2] == "--out") return WriteRigs(args[1], args[3]);
    if (args.size() >= 6 && args[0] == "--preview" && args[2] == "--anims") {
        return Preview(args[1], args[3], args[4], args[5], {args.begin() + 6, args.end()});
    }
    std::fprintf(stderr,
                 "usage: rigtool --rigs DIR --out DIR\n"
                 "       rigtool --preview FILE.png --anims RESOURCES RIG SKIN CLIP@SECONDS...\n");
    return 2;
}
