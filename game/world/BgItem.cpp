/*
 * Runs the shared life of a pooled map piece. The two-argument Init resets the item, places it and
 * hands the row to LoadData, which derived kinds override to choose a sprite or a rig before their
 * colliders are shaped. Remove undoes the looks before the base class ends the use.
 */
#include "world/BgItem.h"

#include "core/SpriteCollectionExtension.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/skeleton/Animation.h"
#include "world/GameUtil.h"

void BgItem::Init() {
    BaseObject::Init();
    if (Sprite) SpriteCollectionExtension::Reset(Sprite.get());
    Data = nullptr;
    // Looked up once and then kept across uses, since the group belongs to the item itself and not
    // to the row.
    if (!SG) SG = gameObject()->GetComponent<engine::SortingGroup>();
}

void BgItem::Init(const MapItemInfo* data, const engine::Vector2& pos) {
    // A virtual call: a derived kind's own reset, such as forgetting occupants, also runs here,
    // before the new row is loaded.
    Init();
    Trans->SetLocalPosition({pos.x, pos.y, 0.0f});
    Trans->SetLocalScale(engine::Vector3::one());
    LoadData(data);
}

// An idle copy shows nothing: it must not keep its map's collection loaded (see BgManager).
void BgItem::Remove() {
    ClearAttach();
    if (Sprite) SpriteCollectionExtension::Reset(Sprite.get());
    BaseObject::Remove();
}

void BgItem::LoadData(const MapItemInfo* data) {
    Data = data;
    // Data has to be stored first, because UpdateArea reads the row from there.
    UpdateArea();
}

void BgItem::SetSprite(const MapItemInfo* data) {
    if (!Sprite || !data) return;
    SpriteCollectionExtension::SetSprite(Sprite.get(), data->SCName(), data->ItemId());
}

void BgItem::SetAnim(const MapItemInfo* data) {
    if (!data) return;
    Anim = GameUtil::LoadAnim(data->Spine() + "_SkeletonData", data->SCName(), Trans, engine::Vector3::zero(), 2.0f,
                              engine::Vector3::zero());
    if (!Anim) return;
    if (Anim->valid()) Anim->skeleton().SetSkin(data->ItemId());
    PlayRand();
}

void BgItem::PlayRand() {
    if (!Anim || !Anim->valid()) return;
    engine::AnimationState& state = Anim->state();
    // Emptying the track makes "idle" start fresh instead of blending from whatever played before.
    // A 2 s clip then begins somewhere between 0 and 2 s.
    state.ClearTrack(0);
    const engine::AnimationState::Entry entry = state.SetAnimation(0, "idle", true);
    if (entry && entry->animation()) entry->trackTime = engine::Random::Range(0.0f, entry->animation()->duration());
}

void BgItem::UpdateArea() {
    if (!Data) return;
    engine::PolygonCollider* outline = Outline();
    if (!outline) return;
    const bool shaped = !Data->ColliderPoints.empty();
    if (shaped) outline->SetPoints(Data->ColliderPoints);
    // Switched off for a row without points, so a reused item does not keep colliding with its
    // previous outline.
    outline->SetEnabled(shaped);
}

void BgItem::ClearAttach() {
    if (!Anim) return;
    engine::Destroy(Anim->gameObject());
    // Cleared at once, so that PlayRand and later calls see no rig.
    Anim = nullptr;
}

void BgItem::SetSortingLayer(int layer) {
    if (SG) SG->SetSortingLayerID(layer);
}

void BgItem::SetSortingOrder(int order) {
    if (SG) SG->SetSortingOrder(order);
}

engine::PolygonCollider* BgItem::Outline() const {
    return Sprite ? Sprite->gameObject()->GetComponent<engine::PolygonCollider>() : nullptr;
}
