#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/sprites/SpriteCollectionData.h"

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
    images_.assign(data_->slots().size(), SlotImage{});
    if (!data_->collection().empty()) {
        LoadCollection(data_->collection());
    } else {
        RefreshMesh();
    }
}

void SkeletonAnimation::SetCollection(std::shared_ptr<SpriteCollectionData> collection) {
    collection_ = std::move(collection);
    for (SlotImage& image : images_) image = SlotImage{};
    RefreshMesh();
}

void SkeletonAnimation::LoadCollection(std::string_view name) {
    SetCollection(name.empty() ? nullptr : SpriteCollections::Load(name));
}

void SkeletonAnimation::Update() { UpdateAnimation(Time::deltaTime()); }

void SkeletonAnimation::UpdateAnimation(float delta) {
    if (!valid()) return;
    state_->Update(delta);
    state_->Apply(*skeleton_);
    RefreshMesh();
}

const SpriteDefinition* SkeletonAnimation::SpriteFor(int slot, const RegionAttachment& region) {
    SlotImage& image = images_[static_cast<std::size_t>(slot)];
    if (image.region == &region && image.revision == region.revision) return image.sprite;
    image.region = &region;
    image.revision = region.revision;
    image.sprite = collection_->FindDefinition(region.image);
    if (!image.sprite) {
        Log::Once(LogLevel::Error, "skeleton-image:" + data_->name() + "/" + region.image,
                  "skeleton '" + data_->name() + "' shows image '" + region.image + "', which sprite collection '" +
                      collection_->name() + "' does not have");
    }
    return image.sprite;
}

void SkeletonAnimation::RefreshMesh() {
    if (!valid() || !mesh_) return;
    skeleton_->UpdateWorldTransform();
    vertices_.clear();
    colors_.clear();
    uvs_.clear();
    runPages_.clear();
    for (std::vector<int>& run : runs_) run.clear();
    for (int index : skeleton_->drawOrder()) {
        const Slot& slot = skeleton_->slots()[index];
        const RegionAttachment* region = slot.attachment;
        if (!region || !region->hasImage()) continue;
        Color color = region->color * slot.color * skeleton_->color;
        if (color.a <= 0.0f) continue;
        const SpriteDefinition* sprite = collection_ ? SpriteFor(index, *region) : nullptr;
        if (collection_ && !sprite) continue;
        int page = sprite ? sprite->page : -1;
        if (runPages_.empty() || runPages_.back() != page) {
            runPages_.push_back(page);
            if (runs_.size() < runPages_.size()) runs_.emplace_back();
        }
        // the picture's part the sprite covers, as fractions of the region from its centre
        float left = -0.5f, right = 0.5f, bottom = -0.5f, top = 0.5f;
        if (sprite && !sprite->rotated && sprite->untrimmedSize.x > 0.0f && sprite->untrimmedSize.y > 0.0f) {
            left = -sprite->pivot.x * sprite->rect.width / sprite->untrimmedSize.x;
            right = left + sprite->rect.width / sprite->untrimmedSize.x;
            bottom = -sprite->pivot.y * sprite->rect.height / sprite->untrimmedSize.y;
            top = bottom + sprite->rect.height / sprite->untrimmedSize.y;
        }
        const Bone& bone = skeleton_->bones()[slot.data->bone];
        float radians = region->rotation * Mathf::Deg2Rad;
        float cosine = std::cos(radians), sine = std::sin(radians);
        float w = region->width * region->scaleX, h = region->height * region->scaleY;
        const float corners[4][2] = {{left * w, bottom * h}, {right * w, bottom * h}, {right * w, top * h}, {left * w, top * h}};
        int base = static_cast<int>(vertices_.size());
        for (const auto& corner : corners) {
            float lx = region->x + corner[0] * cosine - corner[1] * sine;
            float ly = region->y + corner[0] * sine + corner[1] * cosine;
            float wx = 0.0f, wy = 0.0f;
            bone.LocalToWorld(lx, ly, wx, wy);
            vertices_.emplace_back(wx, wy, 0.0f);
            colors_.emplace_back(color);
        }
        if (sprite) {
            float u0 = sprite->uv.x, v0 = sprite->uv.y, u1 = u0 + sprite->uv.width, v1 = v0 + sprite->uv.height;
            if (sprite->rotated) {
                // packed a quarter turn: the picture's up runs along the page's u
                uvs_.insert(uvs_.end(), {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}});
            } else {
                uvs_.insert(uvs_.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
            }
        } else {
            uvs_.insert(uvs_.end(), 4, Vector2{});
        }
        std::vector<int>& run = runs_[runPages_.size() - 1];
        for (int corner : {0, 1, 2, 0, 2, 3}) run.push_back(base + corner);
    }
    if (runPages_.empty()) runPages_.push_back(-1);
    if (mesh_->subMeshCount() != static_cast<int>(runPages_.size())) mesh_->SetSubMeshCount(static_cast<int>(runPages_.size()));
    if (runs_.empty()) runs_.emplace_back();
    mesh_->SwapGeometry(vertices_, colors_, runs_[0], 0);
    mesh_->SwapUVs(0, uvs_);
    for (std::size_t run = 1; run < runPages_.size(); ++run) mesh_->SwapTriangles(runs_[run], static_cast<int>(run));
    ApplyPages();
}

void SkeletonAnimation::ApplyPages() {
    if (!collection_) {
        if (materialsSet_) renderer_->SetSharedMaterials({});
        materialsSet_ = false;
        appliedPages_.clear();
        return;
    }
    if (materialsSet_ && appliedPages_ == runPages_) return;
    std::vector<std::shared_ptr<Material>> materials;
    materials.reserve(runPages_.size());
    for (int page : runPages_) {
        const auto& pages = collection_->materials();
        materials.push_back(page >= 0 && page < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(page)] : nullptr);
    }
    renderer_->SetSharedMaterials(std::move(materials));
    appliedPages_ = runPages_;
    materialsSet_ = true;
}

}  // namespace engine
