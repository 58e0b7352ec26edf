#include "core/ExtensionSkeleton.h"

#include <cassert>

namespace Extension {

const engine::Animation* GetAnim(engine::SkeletonAnimation* anim, std::string_view clip) {
    if (!anim || !anim->valid() || clip.empty()) return nullptr;
    return anim->skeleton().data().FindAnimation(clip);
}

bool IsValidClip(engine::SkeletonAnimation* anim, std::string_view clip) { return GetAnim(anim, clip) != nullptr; }

float GetLength(engine::SkeletonAnimation* anim, std::string_view clip) {
    const engine::Animation* animation = GetAnim(anim, clip);
    return animation ? animation->duration() : 0.0f;
}

SkeletonEntry Play(engine::SkeletonAnimation* anim, std::string_view clip, int trackIndex, bool loop) {
    const engine::Animation* animation = GetAnim(anim, clip);
    if (!animation) return nullptr;
    return anim->state().SetAnimation(trackIndex, animation, loop);
}

SkeletonEntry PlayOnce(engine::SkeletonAnimation* anim, std::string_view clip, int trackIndex, float mixDuration,
                       float delay) {
    SkeletonEntry entry = Play(anim, clip, trackIndex, false);
    if (!entry) return nullptr;
    entry->mixDuration = 0.0f;
    entry->attachmentThreshold = 1.0f;
    SkeletonEntry back = anim->state().AddEmptyAnimation(trackIndex, mixDuration, delay);
    back->attachmentThreshold = 1.0f;
    return entry;
}

SkeletonEntry PlayDuration(engine::SkeletonAnimation* anim, std::string_view clip, int trackIndex, float duration) {
    SkeletonEntry entry = Play(anim, clip, trackIndex, false);
    if (!entry) return nullptr;
    entry->mixDuration = 0.0f;
    entry->attachmentThreshold = 1.0f;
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
    return 0.0f;
}

void SetSlot(engine::Skeleton* skeleton, std::string_view slot, std::string_view attachment) {
    if (!skeleton || slot.empty()) return;
    int index = skeleton->data().FindSlot(slot);
    if (index < 0) return;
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
    return {found->attachment->x, found->attachment->y, 0.0f};
}

float GetDuration(const engine::AnimationCurve& curve) { return curve.LastKeyTime(); }

}  // namespace Extension
