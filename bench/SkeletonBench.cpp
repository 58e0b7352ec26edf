// The skeleton runtime's cost per frame for a crowded battle: 100 rigs of 40 bones and 30
// slots, each with two tracks mixing (a body clip cross-fading between two walks, an
// overlay clip on track 1), updated, applied, posed and turned into their meshes.
//   Skeletons100Pose     update + apply + world transforms (the goal: under 2 ms a frame)
//   Skeletons100PoseMesh the same and the mesh rebuild the renderer draws
//   Skeletons100Pictures the mesh rebuild with the regions' sprites from a two-page collection
//   Skeletons100Draw     the pictured rigs as whole frames drawn off-screen at 1280 x 720
//   ShippedRigs100Draw   100 of the game's own monster rigs walking, with their own pictures
//                        at the game's placement and camera, drawn off-screen in software at
//                        1280 x 720 (the goal: 60 fps or more)
// Growth with the count: the same at 25, 50, 100 and 200 rigs. allocs_per_frame counts what
// a steady frame allocates (the crowd's clip changes make new track entries: 5 a frame).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "engine/sprites/SpriteSheet.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataAsset.h"

#include "AllocationCount.h"

namespace {

using namespace engine;

constexpr int kBones = 40;
constexpr int kSlots = 30;

std::shared_ptr<SkeletonData> Rig() {
    auto data = std::make_shared<SkeletonData>();
    data->SetName("bench");
    data->AddBone("root", -1);
    for (int i = 1; i < kBones; ++i) {
        BoneData& bone = data->AddBone("b" + std::to_string(i), (i - 1) / 3);
        bone.x = 0.2f;
        bone.rotation = static_cast<float>(i * 7 % 90);
    }
    Skin& skin = data->AddSkin("default");
    for (int i = 0; i < kSlots; ++i) {
        SlotData& slot = data->AddSlot("s" + std::to_string(i), i + 5);
        slot.attachment = "a";
        RegionAttachment region;
        region.name = "a";
        region.image = i < kSlots / 2 ? "part" : "trim";  // two pages, so two sub-meshes
        region.width = 0.3f;
        region.height = 0.2f;
        skin.Add(i, region);
    }
    data->AddEvent("shoot");
    for (const char* name : {"walk", "run", "aim"}) {
        Animation& animation = data->AddAnimation(name);
        animation.SetDuration(1.0f);
        for (int b = 1; b < kBones; ++b) {
            Animation::BoneTimeline rotate;
            rotate.bone = b;
            for (int k = 0; k <= 4; ++k) {
                Animation::BoneKey key;
                key.time = k * 0.25f;
                key.x = static_cast<float>((k % 2 ? 20 : -20) + b);
                key.curve.kind = b % 2 ? Curve::Kind::Bezier : Curve::Kind::Linear;
                key.curve.cx1 = 0.3f, key.curve.cx2 = 0.7f, key.curve.cy2 = 1.0f;
                rotate.keys.push_back(key);
            }
            animation.boneTimelines().push_back(rotate);
        }
        EventData shoot;
        shoot.name = "shoot";
        shoot.time = 0.5f;
        animation.events().push_back(shoot);
    }
    return data;
}

// "part" on page 0, "trim" (a trimmed picture) on page 1
std::shared_ptr<SpriteCollectionData> Pictures() {
    std::vector<std::unique_ptr<Texture2D>> pages;
    for (int i = 0; i < 2; ++i) {
        pages.push_back(std::make_unique<Texture2D>(64, 64));
        pages.back()->Fill(Color32(200, 120, 60, 255));
        pages.back()->Apply();
    }
    const char* text =
        "scale 1\n"
        "page 0 bench_0.png 64 64\n"
        "page 1 bench_1.png 64 64\n"
        "sprite part 0 0 0 32 32 0 0 32 32\n"
        "sprite trim 1 0 0 24 30 4 1 32 32\n";
    return std::make_shared<SpriteCollectionData>(SpriteSheet::FromText("bench", text, std::move(pages)));
}

struct Crowd {
    explicit Crowd(int count, bool pictures = false) : data(Rig()) {
        Runtime::ResetForTests();
        if (pictures) collection = Pictures();
        for (int i = 0; i < count; ++i) {
            auto* anim = GameObject::Create("rig")->AddComponent<SkeletonAnimation>();
            anim->transform()->SetPosition({static_cast<float>(i % 20) * 0.6f - 6.0f, static_cast<float>(i / 20) * 1.2f - 3.0f, 0.0f});
            anim->Initialize(data);
            anim->SetCollection(collection);
            anim->state().defaultMix = 0.4f;
            anim->state().SetAnimation(0, "walk", true);
            anim->state().SetAnimation(1, "aim", true)->alpha = 0.5f;
            anims.push_back(anim);
        }
    }
    // keeps a mix under way on track 0 all the time
    void Frame(int frame, bool mesh) {
        for (SkeletonAnimation* anim : anims) {
            if (frame % 20 == 0) anim->state().SetAnimation(0, frame % 40 ? "walk" : "run", true);
            if (mesh) {
                anim->UpdateAnimation(1.0f / 60.0f);
            } else {
                anim->state().Update(1.0f / 60.0f);
                anim->state().Apply(anim->skeleton());
                anim->skeleton().UpdateWorldTransform();
            }
        }
    }
    std::shared_ptr<SkeletonData> data;
    std::shared_ptr<SpriteCollectionData> collection;
    std::vector<SkeletonAnimation*> anims;
};

// runs the frames with allocations counted and reports them per frame
template <class Step>
void CountedFrames(benchmark::State& state, Step step) {
    long frames = 0;
    bench::allocations = 0;
    bench::counting = true;
    for (auto _ : state) {
        step();
        ++frames;
    }
    bench::counting = false;
    state.counters["allocs_per_frame"] = static_cast<double>(bench::allocations.load()) / static_cast<double>(frames);
}

void Skeletons100Pose(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    int frame = 1;
    for (auto _ : state) crowd.Frame(frame++, false);
    Runtime::ResetForTests();
}
BENCHMARK(Skeletons100Pose)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// posed and meshed frames after the lists reached their size
void MeshFrames(benchmark::State& state, bool pictures) {
    Crowd crowd(static_cast<int>(state.range(0)), pictures);
    int frame = 1;
    for (int warm = 0; warm < 60; ++warm) crowd.Frame(frame++, true);
    CountedFrames(state, [&] { crowd.Frame(frame++, true); });
    Runtime::ResetForTests();
}

void Skeletons100PoseMesh(benchmark::State& state) { MeshFrames(state, false); }
BENCHMARK(Skeletons100PoseMesh)->Arg(100)->Unit(benchmark::kMillisecond);

void Skeletons100Pictures(benchmark::State& state) { MeshFrames(state, true); }
BENCHMARK(Skeletons100Pictures)->Arg(100)->Unit(benchmark::kMillisecond);

// whole frames: the rigs advance in their own Update, then the camera draws them
void Skeletons100Draw(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), true);
    Graphics::SetBackend(SdlBackend::CreateOffscreen(1280, 720));
    auto* eye = GameObject::Create("camera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<Camera>()->SetOrthographicSize(4.0f);
    Headless::StepFrames(60);
    double raster = 0.0, batch = 0.0;
    long frames = 0;
    CountedFrames(state, [&] {
        Runtime::Step(Headless::kFrame);
        raster += Graphics::lastFrame().rasterSeconds;
        batch += Graphics::lastFrame().batchSeconds;
        ++frames;
    });
    state.counters["raster_ms"] = raster / static_cast<double>(frames) * 1000.0;
    state.counters["batch_ms"] = batch / static_cast<double>(frames) * 1000.0;
    state.counters["batches"] = Graphics::lastFrame().batches;
    Runtime::ResetForTests();
    Graphics::Reset();
}
BENCHMARK(Skeletons100Draw)->Arg(100)->Unit(benchmark::kMillisecond);

// The shipped rigs that walk, from the build's resources, in name order.
std::vector<std::string> WalkingRigs() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ONAIR_RESOURCES_DIR) / "Anims")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    std::erase_if(names, [](const std::string& name) {
        const auto data = SkeletonDataAsset::Load(name);
        return !data->FindAnimation("walk");
    });
    return names;
}

void ShippedRigs100Draw(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    Runtime::ResetForTests();
    Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    const std::vector<std::string> rigs = WalkingRigs();
    if (rigs.empty()) {
        state.SkipWithError("no shipped rigs in the build's resources");
        return;
    }
    Graphics::SetBackend(SdlBackend::CreateOffscreen(1280, 720));
    auto* eye = GameObject::Create("camera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<Camera>()->SetOrthographicSize(3.6f);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* anim = GameObject::Create("rig")->AddComponent<SkeletonAnimation>();
        // ten rows of ten over the frame, feet on the row's line, every other one facing left,
        // at the half size every shipped rig is placed at (its SpineInfo row)
        anim->transform()->SetPosition({static_cast<float>(i % 10) * 1.2f - 5.4f, static_cast<float>(i / 10 % 10) * 0.7f - 3.4f, 0.0f});
        anim->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
        anim->Initialize(rigs[static_cast<std::size_t>(i) % rigs.size()]);
        anim->skeleton().SetFlipX(i % 2 == 1);
        anim->state().SetAnimation(0, "walk", true)->trackTime = 0.05f * static_cast<float>(i);
    }
    Headless::StepFrames(30);
    double raster = 0.0;
    long frames = 0;
    CountedFrames(state, [&] {
        Runtime::Step(Headless::kFrame);
        raster += Graphics::lastFrame().rasterSeconds;
        ++frames;
    });
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["raster_ms"] = raster / static_cast<double>(frames) * 1000.0;
    state.counters["batches"] = Graphics::lastFrame().batches;
    state.counters["rigs"] = count;
    Runtime::ResetForTests();
    Graphics::Reset();
    Resources::ResetForTests();
}
BENCHMARK(ShippedRigs100Draw)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
