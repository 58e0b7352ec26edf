// The skeleton runtime's cost per frame for a crowded battle: 100 rigs of 40 bones and 30
// slots, each with two tracks mixing (a body clip cross-fading between two walks, an
// overlay clip on track 1), updated, applied, posed and turned into their meshes.
//   Skeletons100Pose     update + apply + world transforms (the goal: under 2 ms a frame)
//   Skeletons100PoseMesh the same and the mesh rebuild the renderer draws
// Growth with the count: the same at 25, 50, 100 and 200 rigs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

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
        region.image = "part";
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

struct Crowd {
    explicit Crowd(int count) : data(Rig()) {
        Runtime::ResetForTests();
        for (int i = 0; i < count; ++i) {
            auto* anim = GameObject::Create("rig")->AddComponent<SkeletonAnimation>();
            anim->Initialize(data);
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
    std::vector<SkeletonAnimation*> anims;
};

void Skeletons100Pose(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    int frame = 1;
    for (auto _ : state) crowd.Frame(frame++, false);
    Runtime::ResetForTests();
}
BENCHMARK(Skeletons100Pose)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void Skeletons100PoseMesh(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    int frame = 1;
    for (auto _ : state) crowd.Frame(frame++, true);
    Runtime::ResetForTests();
}
BENCHMARK(Skeletons100PoseMesh)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
