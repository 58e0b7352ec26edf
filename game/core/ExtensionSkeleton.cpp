/*
 * Plays, measures and restyles skeletal clips on a rig. Clip names go through GetAnim, so the
 * playing, length and event calls accept the same names. The look changes share one path: LookSlot
 * finds the slot, the attachment is edited, and ShowChange poses and redraws the rig once at the
 * end. Copy and AddSeparator work on the whole rig and depend on the order of their steps.
 */
#include "core/ExtensionSkeleton.h"

#include <cassert>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonPartsRenderer.h"
#include "engine/skeleton/SkeletonRenderSeparator.h"
#include "engine/skeleton/SkeletonUtility.h"
#include "engine/sprites/SpriteCollectionData.h"

namespace Extension {

const engine::Animation* GetAnim(engine::SkeletonAnimation* anim, std::string_view clip) {
    if (!anim || !anim->valid() || clip.empty()) return nullptr;
    // The whole name wins over its last part, so a rig that names its clips with folders is
    // matched exactly. Otherwise "Hero/Idle" is looked up again as "Idle", while "Hero/" has no
    // last part and gives null.
    if (const engine::Animation* exact = anim->skeleton().data().FindAnimation(clip)) return exact;
    const std::size_t folder = clip.rfind('/');
    if (folder == std::string_view::npos || folder + 1 == clip.size()) return nullptr;
    return anim->skeleton().data().FindAnimation(clip.substr(folder + 1));
}

bool IsValidClip(engine::SkeletonAnimation* anim, std::string_view clip) { return GetAnim(anim, clip) != nullptr; }

float GetLength(engine::SkeletonAnimation* anim, std::string_view clip) {
    const engine::Animation* animation = GetAnim(anim, clip);
    return animation ? animation->duration() : 0.0f;
}

SkeletonEntry Play(engine::SkeletonAnimation* anim, std::string_view clip, int trackIndex, bool loop) {
    const engine::Animation* animation = GetAnim(anim, clip);
    // A clip found also proves that anim exists and is valid, so state() needs no test of its own.
    // PlayOnce and PlayDuration rely on the same null result.
    if (!animation) return nullptr;
    return anim->state().SetAnimation(trackIndex, animation, loop);
}

SkeletonEntry PlayOnce(engine::SkeletonAnimation* anim, std::string_view clip, int trackIndex, float mixDuration,
                       float delay) {
    SkeletonEntry entry = Play(anim, clip, trackIndex, false);
    if (!entry) return nullptr;
    entry->mixDuration = 0.0f;
    entry->attachmentThreshold = 1.0f;
    // The empty animation is queued behind the clip, so it has to be added after Play, which
    // replaces what is on the track. The caller gets the clip's entry, not this one.
    SkeletonEntry back = anim->state().AddEmptyAnimation(trackIndex, mixDuration, delay);
    back->attachmentThreshold = 1.0f;
    return entry;
}

SkeletonEntry PlayDuration(engine::SkeletonAnimation* anim, std::string_view clip, int trackIndex, float duration) {
    SkeletonEntry entry = Play(anim, clip, trackIndex, false);
    if (!entry) return nullptr;
    entry->mixDuration = 0.0f;
    entry->attachmentThreshold = 1.0f;
    // The same duration ends the clip's entry and delays the empty animation, and with a mix of 0
    // the change is a cut: a duration of 2 shows the clip for two seconds and then the set-up
    // pose. Change both values together.
    entry->trackEnd = duration;
    SkeletonEntry back = anim->state().AddEmptyAnimation(trackIndex, 0.0f, duration);
    back->attachmentThreshold = 1.0f;
    return entry;
}

void Stop(engine::SkeletonAnimation* anim, int trackIndex) {
    if (anim && anim->valid()) anim->state().ClearTrack(trackIndex);
}

float GetEventTime(engine::SkeletonAnimation* anim, std::string_view clip, std::string_view eventName) {
    const engine::Animation* animation = GetAnim(anim, clip);
    assert(animation && "GetEventTime needs a clip of the rig");
    if (!animation) return 0.0f;
    for (const engine::EventData& event : animation->events()) {
        if (event.name == eventName) return event.time;
    }
    // An event at time 0 and a missing event give the same answer, so callers can't tell them
    // apart by it.
    return 0.0f;
}

void SetSlot(engine::Skeleton* skeleton, std::string_view slot, std::string_view attachment) {
    if (!skeleton || slot.empty()) return;
    int index = skeleton->data().FindSlot(slot);
    if (index < 0) return;
    // Only a name that is given has to exist; the empty one goes on to SetAttachment, where it
    // hides the slot. An unknown name leaves the present attachment showing.
    if (!attachment.empty() && !skeleton->GetAttachment(index, attachment)) return;
    skeleton->SetAttachment(slot, attachment);
}

bool HasSkin(const engine::Skeleton* skeleton, std::string_view skin) {
    return skeleton && !skin.empty() && skeleton->data().FindSkin(skin) != nullptr;
}

engine::Vector3 GetAttackmentPos(engine::SkeletonAnimation* anim, std::string_view slot) {
    if (!anim || !anim->valid() || slot.empty()) return engine::Vector3::zero();
    const engine::Slot* found = anim->skeleton().FindSlot(slot);
    if (!found || !found->attachment) return engine::Vector3::zero();
    // This is the offset stored in the attachment; the bone's own position and rotation are not
    // applied.
    return {found->attachment->x, found->attachment->y, 0.0f};
}

namespace {

// The slot's index for a look change; -1 (nothing to do) for an empty name or a missing rig.
int LookSlot(engine::SkeletonAnimation* anim, std::string_view slot) {
    if (!anim || !anim->valid() || slot.empty()) return -1;
    int index = anim->skeleton().data().FindSlot(slot);
    if (index < 0) {
        // The key joins rig and slot, so a look change repeated every frame logs each missing pair
        // once. The log comes before the assert, which may end the program; where asserts are off,
        // the negative index makes the caller return.
        engine::Log::Once(engine::LogLevel::Error, "look-slot:" + anim->skeleton().data().name() + "/" + std::string(slot),
                          "skeleton '" + anim->skeleton().data().name() + "' has no slot '" + std::string(slot) + "'");
        assert(!"a look change names a slot the rig lacks");
    }
    return index;
}

// the state's pose again over the changed attachment, so it shows in this frame
void ShowChange(engine::SkeletonAnimation* anim) {
    anim->state().Apply(anim->skeleton());
    anim->RefreshMesh();
}

void ShowSprite(engine::SkeletonAnimation* anim, engine::RegionAttachment& region, std::string_view sprite) {
    const auto& collection = anim->collection();
    // A rig without a collection is treated like an unknown sprite and gets the empty image. The
    // revision goes up on every call, even when the image name stays the same.
    bool found = collection && !sprite.empty() && collection->FindDefinition(sprite);
    region.image = found ? std::string(sprite) : std::string(engine::RegionAttachment::EmptyImage);
    ++region.revision;
}

}  // namespace

void ChangeAttachmentUV(engine::SkeletonAnimation* anim, std::string_view slot, std::string_view sprite, bool create) {
    int index = LookSlot(anim, slot);
    if (index < 0) return;
    engine::Skeleton& skeleton = anim->skeleton();
    // The copy keeps the edit to this slot's own attachment; the editable one carries it wherever
    // this skeleton shows that attachment again.
    engine::RegionAttachment* region = create ? skeleton.CopyAttachment(index) : skeleton.EditableAttachment(index);
    ShowSprite(anim, *region, sprite);
    ShowChange(anim);
}

void ChangeAttachment(engine::SkeletonAnimation* anim, std::string_view slot, std::string_view sprite,
                      const engine::Vector3& pos) {
    int index = LookSlot(anim, slot);
    if (index < 0) return;
    engine::RegionAttachment* region = anim->skeleton().EditableAttachment(index);
    // Image and offset are both set before ShowChange, so the rig is posed and its mesh refreshed
    // once, with no frame of the new sprite at the old place.
    ShowSprite(anim, *region, sprite);
    region->x = pos.x;
    region->y = pos.y;
    ShowChange(anim);
}

void ChangeAttachmentScale(engine::SkeletonAnimation* anim, std::string_view slot, const engine::Vector2& scale) {
    int index = LookSlot(anim, slot);
    if (index < 0) return;
    engine::RegionAttachment* region = anim->skeleton().EditableAttachment(index);
    // A mirrored region stays mirrored: a current scaleX of -1 given 2 becomes -2, while 1 given 2
    // becomes 2.
    region->scaleX = region->scaleX < 0.0f ? -scale.x : scale.x;
    region->scaleY = region->scaleY < 0.0f ? -scale.y : scale.y;
    ShowChange(anim);
}

void ChangeAttachmentPos(engine::SkeletonAnimation* anim, std::string_view slot, const engine::Vector3& pos) {
    int index = LookSlot(anim, slot);
    if (index < 0) return;
    engine::RegionAttachment* region = anim->skeleton().EditableAttachment(index);
    region->x = pos.x;
    region->y = pos.y;
    ShowChange(anim);
}

void Copy(engine::SkeletonAnimation* anim, engine::SkeletonAnimation* source) {
    if (!anim || !source || !anim->valid() || !source->valid()) return;
    engine::Skeleton& target = anim->skeleton();
    const engine::Skeleton& from = source->skeleton();
    // The skin and the set-up pose come before the slot loop, since resetting the pose afterwards
    // would undo the attachments chosen there. A source without a skin leaves the target's skin as
    // it is.
    if (from.skin()) target.SetSkin(from.skin()->name());
    target.SetToSetupPose();
    for (const engine::Slot& slot : from.slots()) {
        int index = target.data().FindSlot(slot.data->name);
        if (index < 0) {
            engine::Log::Once(engine::LogLevel::Error, "copy-slot:" + target.data().name() + "/" + slot.data->name,
                              "Copy: skeleton '" + target.data().name() + "' has no slot '" + slot.data->name + "'");
            assert(!"Copy needs rigs with the same slots");
            continue;
        }
        const std::string& setup = target.slots()[static_cast<std::size_t>(index)].data->attachment;
        // The source only decides whether the slot shows something; what it shows is looked up in
        // the target under the target's own set-up name. A slot empty in the set-up pose therefore
        // stays empty, even where the source shows an attachment.
        const engine::RegionAttachment* shown =
            slot.attachment && !setup.empty() ? target.GetAttachment(index, setup) : nullptr;
        target.slots()[static_cast<std::size_t>(index)].attachment = shown;
    }
    // The animation state is not applied here, unlike in ShowChange, so the mesh shows the pose
    // and attachments just set.
    anim->RefreshMesh();
}

void RemoveUtilityBone(engine::SkeletonAnimation* anim) {
    if (!anim) return;
    auto* utility = anim->gameObject()->GetComponent<engine::SkeletonUtility>();
    // The object is gone when this returns, not at the end of the frame.
    if (utility && utility->boneRoot()) engine::DestroyImmediate(utility->boneRoot()->gameObject());
}

void Init(engine::BoneFollower* follower, std::string_view name, engine::SkeletonAnimation* skeletonRenderer) {
    if (!follower) return;
    follower->gameObject()->SetName(std::string(name));
    follower->Initialize(skeletonRenderer, name);
}

void AddSeparator(engine::SkeletonAnimation* anim, std::string_view separatorSlot, const std::vector<int>& sortingOrders) {
    if (!anim || !anim->valid()) return;
    anim->UpdateAnimation(0.0f);
    anim->AddSeparatorSlot(separatorSlot);
    // Starts at 1, so the call is made once less than there are orders: twice for three orders,
    // and not at all for one or none.
    for (std::size_t i = 1; i < sortingOrders.size(); ++i) {
        engine::SkeletonRenderSeparator::AddToSkeletonRenderer(anim, 0, 0, 5, 0, true);
    }
    std::vector<engine::SkeletonPartsRenderer*> parts;
    anim->gameObject()->GetComponentsInChildren(parts, true);
    // Stops at the shorter of the two lists: surplus renderers keep their sorting order and
    // surplus orders are ignored.
    for (std::size_t i = 0; i < parts.size() && i < sortingOrders.size(); ++i) {
        parts[i]->meshRenderer()->SetSortingOrder(sortingOrders[i]);
    }
}

float GetDuration(const engine::AnimationCurve& curve) { return curve.LastKeyTime(); }

}  // namespace Extension
