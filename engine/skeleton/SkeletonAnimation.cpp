/*
 * Advances one rig's animation state, poses its skeleton and turns the visible slots into textured
 * or solid quads. A frame runs from Update through UpdateAnimation, which advances the state,
 * applies it to the skeleton and ends in RefreshMesh; the setters end there too, so their change
 * shows without waiting for the next update. RefreshMesh fills the rig's own mesh, or the geometry
 * of the parts given to SetParts, moving to the next part at a separator slot. Initialize replaces
 * data, skeleton and state together and has to run before the skeleton or state is read.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonPartsRenderer.h"
#include "engine/sprites/SpriteCollectionData.h"

namespace engine {

void SkeletonAnimation::Awake() {
    renderer_ = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer_) renderer_ = gameObject()->AddComponent<MeshRenderer>();
    renderer_->SetMesh(geometry_.mesh());
    RefreshMesh();  // a rig initialised before it woke (in a template's build)
}

void SkeletonAnimation::Initialize(std::string_view name) { Initialize(SkeletonDataAsset::Load(name)); }

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
    // States replaced earlier can go once their Update has returned; one that is still updating
    // has to stay alive.
    std::erase_if(retired_, [](const Retired& retired) { return !retired.state->updating(); });
    // Inside a notice the old state's Update is still on the call stack, so destroying the state
    // here would free an object whose method is running. It is parked together with its rig data,
    // which it points into.
    if (state_ && state_->updating()) {
        state_->Abandon();
        retired_.push_back({std::move(state_), data_});
    }
    data_ = std::move(data);
    // The skeleton and the state are built over the data data_ now holds, so data_ has to be
    // replaced before either.
    skeleton_.emplace(*data_);
    state_ = std::make_unique<AnimationState>(*data_);
    // One entry per slot, by slot index. A blank entry has a null region, which matches no
    // attachment, so the first drawing of each slot looks its sprite up.
    images_.assign(data_->slots().size(), SlotImage{});
    if (!data_->collection().empty()) {
        LoadCollection(data_->collection());
    } else {
        RefreshMesh();
    }
}

void SkeletonAnimation::SetCollection(std::shared_ptr<SpriteCollectionData> collection) {
    collection_ = std::move(collection);
    // The remembered sprites came from the previous collection, so they are forgotten before the
    // mesh is rebuilt.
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
    // a notice may have initialised the rig again: the new state poses it
    if (!retired_.empty()) std::erase_if(retired_, [](const Retired& retired) { return !retired.state->updating(); });
    state_->Apply(*skeleton_);
    RefreshMesh();
}

// Needs a bound collection, which RefreshMesh checks before calling. The result is kept per slot
// until the slot shows another attachment or the revision changes; the revision matters because an
// attachment the skeleton owns can change its image at the same address. A failed look-up is kept
// as well, so a missing image is not searched for at every pose.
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

bool SkeletonAnimation::AddSeparatorSlot(std::string_view slot) {
    // Before Initialize there is no rig to search, so every name counts as unknown.
    int index = valid() ? data_->FindSlot(slot) : -1;
    if (index < 0) {
        Log::Once(LogLevel::Error, "skeleton-separator:" + (data_ ? data_->name() : std::string()) + "/" + std::string(slot),
                  "skeleton '" + (data_ ? data_->name() : std::string()) + "' has no slot '" + std::string(slot) +
                      "' to split its drawing at");
        return false;
    }
    separatorSlots_.push_back(index);
    return true;
}

void SkeletonAnimation::SetParts(std::vector<Ref<SkeletonPartsRenderer>> parts) {
    parts_ = std::move(parts);
    // While parts carry the drawing the object's own renderer is off, otherwise its last mesh
    // would show along with them.
    if (renderer_) renderer_->SetEnabled(parts_.empty());
    RefreshMesh();
}

void SkeletonAnimation::RefreshMesh() {
    if (!valid() || !renderer_) return;
    // One destroyed part gives up the whole split. The break is needed because clear() invalidates
    // the iterators of this loop.
    for (const Ref<SkeletonPartsRenderer>& part : parts_) {
        if (part) continue;
        parts_.clear();
        renderer_->SetEnabled(true);
        break;
    }
    // Runs even when meshes are not built, since game code reads the bones' world placement.
    skeleton_->UpdateWorldTransform();
    if (!buildMeshes_) return;
    std::size_t part = 0;
    SkeletonMesh* target = parts_.empty() ? &geometry_ : &parts_[0]->geometry();
    target->Begin();
    for (int index : skeleton_->drawOrder()) {
        // This comes before the visibility checks, so a separator slot that shows nothing still
        // splits the drawing, and the separator itself belongs to the new part. With two parts and
        // three separators, the first one met moves to part 1 and the rest stay in it.
        if (part + 1 < parts_.size() && std::find(separatorSlots_.begin(), separatorSlots_.end(), index) != separatorSlots_.end()) {
            target->Finish(*parts_[part]->meshRenderer(), collection_.get());
            target = &parts_[++part]->geometry();
            target->Begin();
        }
        const Slot& slot = skeleton_->slots()[index];
        const RegionAttachment* region = slot.attachment;
        if (!region || !region->hasImage()) continue;
        Color color = region->color * slot.color * skeleton_->color;
        if (color.a <= 0.0f) continue;
        const SpriteDefinition* sprite = collection_ ? SpriteFor(index, *region) : nullptr;
        if (collection_ && !sprite) continue;
        // the picture's part the sprite covers, as fractions of the region from its centre
        float left = -0.5f, right = 0.5f, bottom = -0.5f, top = 0.5f;
        // The pivot is a fraction of the trimmed rectangle. A rectangle 40 wide from a picture 100
        // wide, with pivot 0.25, gives left -0.1 and right 0.3, so it covers 0.4 of the region's
        // width. A rotated sprite, or one without an untrimmed size, fills the whole region.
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
        // Corners run bottom left, bottom right, top right, top left; the uvs below follow the
        // same order.
        const float local[4][2] = {{left * w, bottom * h}, {right * w, bottom * h}, {right * w, top * h}, {left * w, top * h}};
        Vector3 corners[4];
        for (int i = 0; i < 4; ++i) {
            // Scale is already in the corner, so the order is scale, rotate, then offset within
            // the bone's space, and last the bone's world matrix.
            float lx = region->x + local[i][0] * cosine - local[i][1] * sine;
            float ly = region->y + local[i][0] * sine + local[i][1] * cosine;
            bone.LocalToWorld(lx, ly, corners[i].x, corners[i].y);
        }
        Vector2 uvs[4] = {};
        if (sprite) {
            float u0 = sprite->uv.x, v0 = sprite->uv.y, u1 = u0 + sprite->uv.width, v1 = v0 + sprite->uv.height;
            if (sprite->rotated) {  // packed a quarter turn: the picture's up runs along the page's u
                uvs[0] = {u0, v1}, uvs[1] = {u0, v0}, uvs[2] = {u1, v0}, uvs[3] = {u1, v1};
            } else {
                uvs[0] = {u0, v0}, uvs[1] = {u1, v0}, uvs[2] = {u1, v1}, uvs[3] = {u0, v1};
            }
        }
        target->AddQuad(corners, uvs, color, sprite ? sprite->page : -1);
    }
    target->Finish(parts_.empty() ? *renderer_ : *parts_[part]->meshRenderer(), collection_.get());
    // Parts the drawing did not reach are finished empty, so they do not go on showing quads from
    // an earlier pose.
    for (std::size_t rest = part + 1; rest < parts_.size(); ++rest) {
        parts_[rest]->geometry().Begin();
        parts_[rest]->geometry().Finish(*parts_[rest]->meshRenderer(), collection_.get());
    }
}

}  // namespace engine
