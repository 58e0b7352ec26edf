#pragma once
// AnimObject: a world object drawn by a skeleton. LoadAnim gives it its own copy of a rig as
// a child object; Play/PlayOnce/Stop drive the copy's tracks (track 0 is the body, higher
// tracks overlay it); its sorting group follows the ground position on every SetPos.
// Unknown clips, slots and skins are ignored. Remove destroys the copy: a respawned object
// loads its rig again.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/object/Template.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonUtility.h"
#include "world/BaseObject.h"

class AnimObject : public BaseObject {
public:
    engine::SkeletonAnimation* Anim = nullptr;
    std::shared_ptr<engine::Material> Mat;
    engine::SortingGroup* SG = nullptr;
    std::vector<engine::Color> Colors;
    engine::SkeletonUtility* SkeletonUtil = nullptr;
    float AnimSpeed = 1.0f;

    engine::Skeleton* Skeleton() const { return Anim && Anim->valid() ? &Anim->skeleton() : nullptr; }
    const engine::SkeletonData* SkeletonData() const { return Skeleton() ? &Skeleton()->data() : nullptr; }
    // Facing right. Our rigs are drawn facing right (+x), which is the mirrored side of the
    // rigs the game's rules speak of: "flipped" faces right, so a flipped rig is an unmirrored one.
    bool IsFlip() const { return Skeleton() && Skeleton()->scaleX > 0.0f; }
    int SortingOrder() const { return SG ? SG->sortingOrder() : 0; }

    void Init() override;
    void Remove() override;
    void SetPos(const engine::Vector3& pos) override;
    void SetFlip(bool flip) override;
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;

    virtual void UpdateSorting();
    // a fresh copy of "Anims/{animName}" under this object at pos, scale and rotation; false
    // when the rig cannot be made. Its images come from the sprite collection scName, or the
    // one the rig names when scName is empty.
    virtual bool LoadAnim(const std::string& animName, const std::string& scName, const engine::Vector3& pos,
                          float scale, const engine::Vector3& rot);
    // a copy of a template holding a rig, without its utility points, under this object,
    // placed the same way; false when the template makes no rig
    virtual bool LoadAnim(const engine::Template* original, const engine::Vector3& pos, float scale,
                          const engine::Vector3& rot);
    virtual void SetSpeed(float speed, int layer);
    virtual void PlayForce(const std::string& clip, int layer, bool loop);
    virtual void PlayOnce(const std::string& clip, int layer, float mixDuration, float delay);
    virtual void Stop(int layer);
    virtual void StopAll();
    virtual void OnEvent(engine::TrackEntry& entry, const engine::EventData& event) {
        (void)entry;
        (void)event;
    }
    virtual void SetSkin(const std::string& skinName);
    virtual void UpdateColor();

    float GetClipLength(const std::string& clip) const;
    // Pausing stops track 0; resuming restores AnimSpeed.
    void PauseAnim(bool pause);
    bool IsPlaying(const std::string& clip, int layer) const;
    // Starts the clip unless it already plays on that track (a running loop keeps its time).
    void Play(const std::string& clip, int layer, bool loop);
    // an empty attachment name hides the slot; unknown slots and attachments change nothing
    static void SetSlot(engine::Skeleton* skeleton, std::string_view slotName, std::string_view attachmentName);
    static void SetSlotColor(engine::Skeleton* skeleton, std::string_view slotName, const engine::Color& c);
    void AddColor(const engine::Color& color);
    void ResetColor();
};
