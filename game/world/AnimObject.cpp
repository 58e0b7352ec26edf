/*
 * Runs a skeleton rig as the child of a pooled world object. LoadAnim stores the rig in Anim and
 * routes its events to OnEvent; playback, skin and facing calls then work through that pointer
 * until Remove destroys the rig and clears it. Clip lookups and playback are handed to Extension,
 * while SetPos leads through UpdateSorting to the sorting group.
 */
#include "world/AnimObject.h"

#include <cmath>

#include "core/ExtensionSkeleton.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "world/GameUtil.h"
#include "world/ObjectPool.h"

void AnimObject::Init() {
    BaseObject::Init();
    // Init runs again on later spawns, so the group is looked up only while SG is still null.
    if (!SG) SG = gameObject()->GetComponent<engine::SortingGroup>();
}

void AnimObject::Remove() {
    Removed = true;
    ObjectPool::Despawn(Trans);
    if (Anim) {
        engine::DestroyImmediate(Anim->gameObject());
        Anim = nullptr;
        // The utility component sits on the rig's own object and dies with it, so this pointer
        // must not outlive Anim.
        SkeletonUtil = nullptr;
    }
}

// The move comes first because UpdateSorting reads the position back from Trans.
void AnimObject::SetPos(const engine::Vector3& pos) {
    BaseObject::SetPos(pos);
    UpdateSorting();
}

void AnimObject::SetFlip(bool flip) {
    if (engine::Skeleton* skeleton = Skeleton()) {
        // Only the sign of scaleX carries the facing; its size is kept. A rig at -0.8 becomes 0.8
        // with flip true and stays at -0.8 with flip false.
        float size = std::abs(skeleton->scaleX);
        float scaleX = flip ? size : -size;
        // Facing as it was: every change of the rig's pose or look refreshes it where it is
        // made, so the pose is already as a refresh would leave it.
        if (engine::Mathf::SameBits(scaleX, skeleton->scaleX)) return;
        skeleton->scaleX = scaleX;
        Anim->RefreshMesh();
    }
}

void AnimObject::SetSortingLayer(int layer) {
    if (SG) SG->SetSortingLayerID(layer);
}

void AnimObject::SetSortingOrder(int order) {
    if (SG) SG->SetSortingOrder(order);
}

void AnimObject::UpdateSorting() { SetSortingOrder(GameUtil::CalSortingOrder(Trans->position())); }

bool AnimObject::LoadAnim(const std::string& animName, const std::string& scName, const engine::Vector3& pos,
                          float scale, const engine::Vector3& rot) {
    Anim = GameUtil::LoadAnim(animName, scName, Trans, pos, scale, rot);
    if (!Anim) return false;
    SkeletonUtil = Anim->gameObject()->AddComponent<engine::SkeletonUtility>();
    // The callback holds this object's pointer and calls the virtual OnEvent, so a subclass gets
    // the events by overriding it.
    Anim->state().onEvent = [this](engine::TrackEntry& entry, const engine::EventData& event) { OnEvent(entry, event); };
    return true;
}

bool AnimObject::LoadAnim(const engine::Template* original, const engine::Vector3& pos, float scale,
                          const engine::Vector3& rot) {
    Anim = GameUtil::LoadAnim(original, Trans, pos, scale, rot);
    if (!Anim) return false;
    // Unlike the overload that loads by name, this one strips the utility bones and leaves
    // SkeletonUtil untouched.
    Extension::RemoveUtilityBone(Anim);
    Anim->state().onEvent = [this](engine::TrackEntry& entry, const engine::EventData& event) { OnEvent(entry, event); };
    return true;
}

// The speed is stored before the rig is checked, so PauseAnim can restore it later even if nothing
// plays now. Only the track's current entry is changed here.
void AnimObject::SetSpeed(float speed, int layer) {
    AnimSpeed = speed;
    if (!Anim || !Anim->valid()) return;
    if (engine::TrackEntry* entry = Anim->state().GetCurrent(layer)) entry->timeScale = speed;
}

void AnimObject::PlayForce(const std::string& clip, int layer, bool loop) { Extension::Play(Anim, clip, layer, loop); }

void AnimObject::PlayOnce(const std::string& clip, int layer, float mixDuration, float delay) {
    Extension::PlayOnce(Anim, clip, layer, mixDuration, delay);
}

void AnimObject::Stop(int layer) { Extension::Stop(Anim, layer); }

void AnimObject::StopAll() {
    if (Anim && Anim->valid()) Anim->state().ClearTracks();
}

// The slots return to their setup pose after the skin changes, so slot changes made with SetSlot
// or SetSlotColor belong after this call.
void AnimObject::SetSkin(const std::string& skinName) {
    engine::Skeleton* skeleton = Skeleton();
    if (!skeleton || !Extension::HasSkin(skeleton, skinName)) return;
    skeleton->SetSkin(skinName);
    skeleton->SetSlotsToSetupPose();
    Anim->RefreshMesh();
}

// The tint is rebuilt from white each time, so an empty list gives white. Tints (1, 0.5, 0.5) and
// (0.5, 1, 1) together give (0.5, 0.5, 0.5).
void AnimObject::UpdateColor() {
    engine::Color product = engine::Color::white();
    for (const engine::Color& c : Colors) product = product * c;
    if (Mat) Mat->SetColor("_Color", product);
}

float AnimObject::GetClipLength(const std::string& clip) const { return Extension::GetLength(Anim, clip); }

// After SetSpeed(1.5, 0), pausing sets the entry's time scale to 0 and resuming sets it back to
// 1.5. Calling SetSpeed on track 0 during a pause sets the entry running again.
void AnimObject::PauseAnim(bool pause) {
    if (!Anim || !Anim->valid()) return;
    if (engine::TrackEntry* entry = Anim->state().GetCurrent(0)) entry->timeScale = pause ? 0.0f : AnimSpeed;
}

bool AnimObject::IsPlaying(const std::string& clip, int layer) const {
    const engine::Animation* animation = Extension::GetAnim(Anim, clip);
    // A found animation is also taken as proof that the rig exists, since Anim is used next
    // without a check of its own.
    if (!animation) return false;
    const engine::TrackEntry* entry = Anim->state().GetCurrent(layer);
    return entry && entry->animation() == animation;
}

void AnimObject::Play(const std::string& clip, int layer, bool loop) {
    // An unknown clip counts as not playing, so it still goes on to PlayForce and is left to
    // Extension.
    if (!IsPlaying(clip, layer)) PlayForce(clip, layer, loop);
}

void AnimObject::SetSlot(engine::Skeleton* skeleton, std::string_view slotName, std::string_view attachmentName) {
    Extension::SetSlot(skeleton, slotName, attachmentName);
}

void AnimObject::SetSlotColor(engine::Skeleton* skeleton, std::string_view slotName, const engine::Color& c) {
    if (!skeleton || slotName.empty()) return;
    if (engine::Slot* slot = skeleton->FindSlot(slotName)) slot->color = c;
}

void AnimObject::AddColor(const engine::Color& color) {
    Colors.push_back(color);
    UpdateColor();
}

void AnimObject::ResetColor() {
    Colors.clear();
    UpdateColor();
}
