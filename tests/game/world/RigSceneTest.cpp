// A scene of every shipped rig, animating with the pictures of its collection and drawn
// off-screen: each figure lands on screen in colour and moves between frames. The last frame
// is kept as build/rig-scene.png for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ProjectLayers.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "support/RuntimeFixture.h"
#include "world/AnimObject.h"

namespace {

constexpr int kWidth = 960;
constexpr int kRowHeight = 108;  // the screen grows a row at a time, so a figure keeps its size
constexpr float kPixelsPerUnit = 90.0f;
constexpr int kPerRig = 4;  // copies of each rig, each with another clip and skin

struct Figure {
    AnimObject* object;
    std::string label;
    float x, y;
};

// clips a player would see most, in the order the copies take them
std::vector<std::string> ShowClips(const engine::SkeletonData& data) {
    // Each word contributes at most one clip, the first match not already taken. With "run_shoot"
    // taken for "run", the word "shoot" moves on to the next match.
    std::vector<std::string> shown;
    for (const char* word : {"idle", "run", "shoot", "atk", "walk", "slash", "skill"}) {
        for (const auto& animation : data.animations()) {
            const std::string& name = animation->name();
            if (name.find(word) != std::string::npos && std::find(shown.begin(), shown.end(), name) == shown.end()) {
                shown.push_back(name);
                break;
            }
        }
    }
    for (const auto& animation : data.animations()) {
        // Tops the list up to one clip per copy. A rig with fewer clips returns a shorter list,
        // and the caller wraps around it.
        if (shown.size() >= kPerRig) break;
        if (std::find(shown.begin(), shown.end(), animation->name()) == shown.end()) shown.push_back(animation->name());
    }
    return shown;
}

std::vector<std::string> ShippedRigs() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ONAIR_RESOURCES_DIR) + "/Anims")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting gives each rig the same cell on every run with the
    // same files.
    std::sort(names.begin(), names.end());
    return names;
}

// the lowest and highest points of the rig's pictures in its set-up pose, from its root
std::pair<float, float> SetUpExtent(engine::Skeleton& skeleton) {
    skeleton.UpdateWorldTransform();
    float bottom = 1e9f, top = -1e9f;
    for (const engine::Slot& slot : skeleton.slots()) {
        const engine::RegionAttachment* region = slot.attachment;
        if (!region || !region->hasImage()) continue;
        const engine::Bone& bone = skeleton.bones()[slot.data->bone];
        // Half the longer side serves as the picture's reach however its bone turns: a 2 by 1
        // picture counts as 1 up and 1 down. This is an estimate, as neither corners nor bone
        // scale enter it.
        const float r = std::max(region->width, region->height) * 0.5f;
        float x = 0.0f, y = 0.0f;
        bone.LocalToWorld(region->x, region->y, x, y);
        // Subtracting the skeleton's own y makes the result relative to the root, as the placement
        // below expects.
        top = std::max(top, y + r - skeleton.y);
        bottom = std::min(bottom, y - r - skeleton.y);
    }
    return {bottom, top};
}

class RigScene : public testing_support::RuntimeFixture {};

TEST_F(RigScene, EveryShippedRigAnimatesInColour) {
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    ProjectLayers::Define();
    const std::vector<std::string> rigs = ShippedRigs();
    ASSERT_FALSE(rigs.empty());
    const int columns = kPerRig * 2;
    // Division rounded up, with a floor of five rows: 11 rigs make 44 figures, and (44 + 7) / 8
    // gives 6 rows.
    const int rows = std::max(5, static_cast<int>((rigs.size() * kPerRig + columns - 1) / columns));
    const int height = rows * kRowHeight;
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(kWidth, height, &error);
    ASSERT_NE(backend, nullptr) << error;
    engine::Graphics::SetBackend(std::move(backend));
    auto* eye = engine::GameObject::Create("camera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height in units. Five rows are 540 pixels, so the
    // size is 3, and one unit covers 90 pixels as the pixel arithmetic below assumes.
    camera->SetOrthographicSize(height / kPixelsPerUnit / 2.0f);
    camera->SetBackgroundColor(engine::Color(0.16f, 0.18f, 0.24f, 1.0f));

    const float halfWidth = kWidth / kPixelsPerUnit / 2.0f, halfHeight = height / kPixelsPerUnit / 2.0f;
    const float cellWidth = 2.0f * halfWidth / columns, cellHeight = 2.0f * halfHeight / rows;
    std::vector<Figure> figures;
    for (std::size_t r = 0; r < rigs.size(); ++r) {
        for (int copy = 0; copy < kPerRig; ++copy) {
            // Cells run left to right, then down. With eight columns and five rows, cell 9 is
            // column 1 of row 1, and its foot point is x = -3.33, y = 3 - 2.4 + 0.18 = 0.78.
            int cell = static_cast<int>(r) * kPerRig + copy;
            float x = -halfWidth + cellWidth * (cell % columns + 0.5f);
            float y = halfHeight - cellHeight * (cell / columns + 1) + cellHeight * 0.15f;
            auto* go = engine::GameObject::Create(rigs[r]);
            go->AddComponent<engine::SortingGroup>();
            auto* figure = go->AddComponent<AnimObject>();
            ASSERT_TRUE(figure->LoadAnim(rigs[r], "", {0.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 0.0f})) << rigs[r];
            ASSERT_NE(figure->Anim->collection(), nullptr) << rigs[r] << " draws without its sprite collection";
            // rigs run from a pet to a dragon, and a head rig floats above its root: each is
            // scaled and lowered to stand in its cell
            const auto [bottom, top] = SetUpExtent(*figure->Skeleton());
            // Shrinks a tall rig to 80% of the cell height and never enlarges a small one: a rig
            // 4.8 units tall in a 1.2 unit cell gets 0.96 / 4.8 = 0.2.
            const float scale = std::min(1.0f, cellHeight * 0.8f / (top - bottom));
            go->transform()->SetLocalScale(engine::Vector3::one() * scale);
            // Places the root so that the lowest picture rests on y. With bottom at -0.5 and scale
            // 0.2, the root goes 0.1 above the line.
            figure->SetPos({x, y - bottom * scale, 0.0f});
            figure->SetSortingLayer(engine::SortingLayer::NameToID("Object"));
            const auto& skins = figure->SkeletonData()->skins();
            std::vector<std::string> characterSkins;
            for (const auto& skin : skins) {
                if (skin.name() != "default") characterSkins.push_back(skin.name());
            }
            // The step of three varies the skins between copies: with four skins they take 0, 3, 2
            // and 1. A rig with only the default skin keeps it.
            if (!characterSkins.empty()) figure->SetSkin(characterSkins[(copy * 3) % characterSkins.size()]);
            std::vector<std::string> clips = ShowClips(*figure->SkeletonData());
            ASSERT_FALSE(clips.empty()) << rigs[r];
            const std::string& clip = clips[static_cast<std::size_t>(copy) % clips.size()];
            figure->PlayForce(clip, 0, true);
            figure->SetFlip(copy % 2 == 1);
            figures.push_back({figure, rigs[r] + " " + clip, x, y});
        }
    }

    // coloured pixels and a fingerprint of them in a figure's cell
    auto look = [&](const engine::Texture2D& frame, const Figure& f, long& fingerprint) {
        // The top-left pixel serves as the background colour, so no figure may cover that corner.
        const engine::Color32 background = frame.rowsTopDown()[0];
        int coloured = 0;
        fingerprint = 0;
        // Turns the foot point back into the cell's left and bottom edges in pixels, with rows
        // counted from the top. For y = 0.78 the bottom is (3 - 0.78 + 0.18) * 90 = 216, two rows
        // of 108.
        int x0 = static_cast<int>((f.x - cellWidth * 0.5f + halfWidth) * kPixelsPerUnit);
        int y1 = static_cast<int>((halfHeight - f.y + cellHeight * 0.15f) * kPixelsPerUnit);
        for (int py = std::max(0, y1 - static_cast<int>(cellHeight * kPixelsPerUnit)); py < std::min(height, y1); ++py) {
            for (int px = std::max(0, x0); px < std::min(kWidth, x0 + static_cast<int>(cellWidth * kPixelsPerUnit)); ++px) {
                const engine::Color32 c = frame.rowsTopDown()[static_cast<std::size_t>(py) * kWidth + px];
                if (c == background) continue;
                ++coloured;
                // Weighting colour by position makes the sum change when the same pixels merely
                // shift, which a plain pixel count would miss.
                fingerprint += (px * 31 + py * 17) * (c.r + 2 * c.g + 3 * c.b);
            }
        }
        return coloured;
    };
    // The starting size does not matter: look() indexes by the full screen width, so it may run
    // only after ReadScreen has filled them.
    engine::Texture2D first(1, 1), second(1, 1);
    engine::Headless::StepFrames(12);
    ASSERT_TRUE(engine::Graphics::ReadScreen(first));
    // The gap between the two captures gives each clip time to reach a different pose.
    engine::Headless::StepFrames(9);
    ASSERT_TRUE(engine::Graphics::ReadScreen(second));
    for (const Figure& f : figures) {
        long before = 0, after = 0;
        // A cell is about 120 by 108 pixels, so 300 coloured ones are a small share of it, yet
        // more than a few stray pixels.
        EXPECT_GT(look(first, f, before), 300) << f.label << " is not on screen";
        look(second, f, after);
        EXPECT_NE(before, after) << f.label << " does not move";
    }
    const auto png = second.EncodeToPNG();
    // Binary mode keeps the PNG bytes unaltered, and the temporary stream closes the file at the
    // end of the statement.
    std::ofstream(std::string(ONAIR_RESOURCES_DIR) + "/../rig-scene.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace
