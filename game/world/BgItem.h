#pragma once
// BgItem: one pooled piece a map tile places: a sprite or an animated rig, its colliders and
// its sorting group. The four kinds (decal, damaging ground, slowing ground, standing
// object) derive from it; a tile creates them through the pool and gives them back when it
// is cleared.
//
// Template: the item's root holds this component and a SortingGroup; a child "Sprite" holds
// the CollectionSprite and a PolygonCollider (off until the row gives an outline). The rig
// of an animated item is a fresh copy under the root, made by SetAnim and destroyed by
// ClearAttach; it is never pooled.
//
// A reused item carries nothing of its previous use: Init clears the row and resets the
// sprite; Remove destroys the rig copy.

#include <string_view>

#include "data/records/MapItemInfo.h"
#include "engine/base/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/CollectionSprite.h"
#include "world/BaseObject.h"

class BgItem : public BaseObject {
public:
    // set on the template
    engine::Ref<engine::CollectionSprite> Sprite;
    // the item's row while in use; none between uses (rows live as long as their table)
    const MapItemInfo* Data = nullptr;
    // the rig copy of an animated item
    engine::Ref<engine::SkeletonAnimation> Anim;
    // fetched from the object when the template leaves it unset
    engine::Ref<engine::SortingGroup> SG;

    // a standing object on screen the object manager may record as a target
    bool TargetAble() const { return Data && Data->TargetAble; }

    // life of a use
    void Init() override;
    // Set up for a use: local position pos inside the tile, unit scale, then the row.
    virtual void Init(const MapItemInfo* data, const engine::Vector2& pos);
    void Remove() override;

    // looks
    virtual void LoadData(const MapItemInfo* data);
    // the sprite named by the row's ItemId from the collection named by its SCName
    virtual void SetSprite(const MapItemInfo* data);
    // The rig "<Spine>_SkeletonData" drawn with the row's collection, at scale 2, wearing the
    // skin named by the ItemId, idling from a random point of its clip.
    void SetAnim(const MapItemInfo* data);
    // "idle" looping on track 0 from a random time, so neighbouring items do not move in step
    void PlayRand();
    // colliders from the row
    virtual void UpdateArea();
    // destroys the rig copy
    virtual void ClearAttach();

    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;
    // map items have no attach points
    engine::Transform* FindAttachPoint(std::string_view name) const {
        (void)name;
        return nullptr;
    }

protected:
    // the outline collider on the sprite's object; none without a sprite
    engine::PolygonCollider* Outline() const;
};
