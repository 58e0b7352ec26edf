#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace engine {

void SkeletonAnimation::Awake() {
    renderer_ = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer_) renderer_ = gameObject()->AddComponent<MeshRenderer>();
    mesh_ = Mesh::Create();
    mesh_->SetSubMeshCount(1);
    renderer_->SetMesh(mesh_);
}

void SkeletonAnimation::Initialize(std::string_view name) { Initialize(SkeletonDataAsset::Load(name)); }

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    skeleton_.emplace(*data_);
    state_.emplace(*data_);
    RefreshMesh();
}

void SkeletonAnimation::Update() { UpdateAnimation(Time::deltaTime()); }

void SkeletonAnimation::UpdateAnimation(float delta) {
    if (!valid()) return;
    state_->Update(delta);
    state_->Apply(*skeleton_);
    RefreshMesh();
}

void SkeletonAnimation::RefreshMesh() {
    if (!valid() || !mesh_) return;
    skeleton_->UpdateWorldTransform();
    std::vector<Vector3>& vertices = vertices_;
    std::vector<Color32>& colors = colors_;
    std::vector<int>& triangles = triangles_;
    vertices.clear();
    colors.clear();
    triangles.clear();
    for (int index : skeleton_->drawOrder()) {
        const Slot& slot = skeleton_->slots()[index];
        const RegionAttachment* region = slot.attachment;
        if (!region || !region->hasImage()) continue;
        Color color = region->color * slot.color * skeleton_->color;
        if (color.a <= 0.0f) continue;
        const Bone& bone = skeleton_->bones()[slot.data->bone];
        float radians = region->rotation * Mathf::Deg2Rad;
        float cosine = std::cos(radians), sine = std::sin(radians);
        float hw = region->width * region->scaleX * 0.5f, hh = region->height * region->scaleY * 0.5f;
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        int base = static_cast<int>(vertices.size());
        for (const auto& corner : corners) {
            float lx = region->x + corner[0] * cosine - corner[1] * sine;
            float ly = region->y + corner[0] * sine + corner[1] * cosine;
            float wx = 0.0f, wy = 0.0f;
            bone.LocalToWorld(lx, ly, wx, wy);
            vertices.emplace_back(wx, wy, 0.0f);
            colors.emplace_back(color);
        }
        for (int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + corner);
    }
    mesh_->SwapGeometry(vertices, colors, triangles, 0);
}

}  // namespace engine
