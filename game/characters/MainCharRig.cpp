// MainChar: the body and head skeletons, their followers and points, skins, helmet and
// weapon parts, the face, the laser sight, the render texture and the buff visuals.

#include <cmath>

#include "characters/CharHooks.h"
#include "characters/MainChar.h"
#include "characters/HelmetSlots.h"
#include "core/ExtensionObjects.h"
#include "core/ExtensionSkeleton.h"
#include "core/ProjectLayers.h"
#include "data/ITEM_INFO.h"
#include "data/SKIN_INFO.h"
#include "data/SPINE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/CharInfo.h"
#include "data/records/CharSlotInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/SpineInfo.h"
#include "data/records/WeaponInfo.h"
#include "core/UtilStrings.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonUtility.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"
#include "world/PlayEffect.h"

namespace {

using engine::Vector3;

const char* const kBodyRig = "cha_body_spine_SkeletonData";
const char* const kHeadRig = "cha_head_spine_SkeletonData";
// Serves twice: LoadPart loads both rigs from the collection of this name, and CreateBuffEffect
// gives it to the effects as their layer. Changing it moves both.
const char* const kCollection = "MainChar";
// how far the laser reaches from the muzzle
constexpr float kLaserLength = 6.0f;

// a point the game places (an overriding follower): it starts on its bone, then stays put
engine::Transform* PlacedPoint(engine::SkeletonUtility* util, const char* bone, engine::Transform* parent) {
    // The follower is spawned only to put the point on its bone. It is switched off at once,
    // because a running follower would pull the point back to the bone and undo whatever
    // LoadAnimPoint, SetAccPos or FixedUpdate set later.
    engine::BoneFollower* follower = util->SpawnBone(bone, parent);
    if (!follower) return nullptr;
    follower->SetEnabled(false);
    return follower->transform();
}

// an empty point under parent at local zero
engine::Transform* NewPoint(const char* name, engine::Transform* parent) {
    engine::Transform* point = engine::GameObject::Create(name)->transform();
    point->SetParent(parent, false);
    point->SetLocalPosition(Vector3::zero());
    return point;
}

// the chain of following points, each under the one before; the last one
engine::Transform* FollowChain(engine::SkeletonUtility* util, engine::Transform* parent,
                               std::initializer_list<const char*> bones) {
    engine::Transform* at = parent;
    for (const char* bone : bones) {
        // A bone that gives no follower is skipped, and the next one hangs under the last point
        // that worked. With none found the result is the parent itself, so callers get null only
        // when they passed null.
        if (engine::BoneFollower* follower = util->SpawnBone(bone, at)) at = follower->transform();
    }
    return at;
}

// a rig of the collection under the character, split at the slot, on the "MainChar" layer
engine::SkeletonAnimation* LoadPart(const char* rig, engine::Transform* parent, const char* separator,
                                    const std::vector<int>& orders) {
    engine::SkeletonAnimation* anim = GameUtil::LoadAnim(rig, kCollection, parent, Vector3::zero(), 1.0f, Vector3::zero());
    // A null result makes LoadAnim skip the whole block for that rig, so its points stay null.
    // That is why the other methods test the points before using them.
    if (!anim) return nullptr;
    Extension::AddSeparator(anim, separator, orders);
    return anim;
}

// Runs change on the slot's own attachment (the one the slot row names), showing it for the
// change when the slot is empty: a clip that shows the attachment later then shows the new
// picture, where a change made on an empty slot would go to a stand-in region and be lost.
template <typename F>
void OnSlotAttachment(engine::SkeletonAnimation* anim, const CharSlotInfo& row, F change) {
    if (!anim || !anim->valid()) return;
    engine::Slot* slot = anim->skeleton().FindSlot(row.Name());
    if (!slot) return;
    // Remembers whether the slot was filled before anything is touched. Only its being null or not
    // is used afterwards, so change is free to replace the attachment it points to.
    const engine::RegionAttachment* shown = slot->attachment;
    if (!shown) AnimObject::SetSlot(&anim->skeleton(), row.Name(), row.Attachment());
    change();
    // Undoes the temporary showing, so giving a hidden slot a new picture does not make it appear.
    if (!shown) AnimObject::SetSlot(&anim->skeleton(), row.Name(), "");
}

// Call this after the points and followers have been made, as LoadAnim does, so that they get the
// layer as well. InitRT takes this layer out of the main camera's mask, so a part left off it
// would be drawn twice or in the wrong place.
void ToRigLayer(engine::SkeletonAnimation* anim) {
    anim->gameObject()->SetLayer(ProjectLayers::kMainCharLayer);
    Extension::SetChildLayer(anim->transform(), ProjectLayers::kMainCharLayer);
}

// The part frame under a gun point: our rigs are drawn facing right, the mirror of the rigs
// the weapon table's part locations are measured on, so the frame mirrors x back.
engine::Transform* PartFrame(engine::Transform* gun) {
    engine::Transform* frame = NewPoint("parts", gun);
    // A point at local x -0.5 in this frame lies at +0.5 from the gun. SetAccPos writes x negated
    // to match, so the two signs have to be changed together.
    frame->SetLocalScale({-1.0f, 1.0f, 1.0f});
    return frame;
}

}  // namespace

// UpdateLaserColor uses this while there is a target and GameColor::Laser otherwise.
const engine::Color MainChar::kLaserTargetColor(1.0f, 0.92156863f, 0.015686275f, 1.0f);

// ---- skeletons ----

void MainChar::LoadAnim() {
    // a character set up again keeps one pair of rigs
    if (Anim) engine::DestroyImmediate(Anim->gameObject());
    if (AnimHead) engine::DestroyImmediate(AnimHead->gameObject());
    Anim = nullptr;
    SkeletonUtil = nullptr;
    AnimHead = nullptr;
    // These points sat under the rigs just destroyed. Clearing them first means that a rig which
    // fails to load below leaves nulls, not pointers into the old one.
    AimBody = AimHead = Muzzle = Optic = Stock = Mag = Grip = Pistol = PistolMuzzle = Point_Shoot = Point_Shell = nullptr;

    const SpineInfo* row = CharSubData() ? SPINE_INFO::Get(CharSubData()->SpineID()) : nullptr;
    // Shared by both rigs so that they can't end up placed differently. Without a spine row it
    // does nothing, and the rigs keep the placement LoadPart gave them.
    const auto place = [row](engine::SkeletonAnimation* anim) {
        if (!row) return;
        anim->transform()->SetLocalPosition(row->Pos);
        anim->transform()->SetLocalScale({row->Scale, row->Scale, row->Scale});
        anim->transform()->SetLocalEulerAngles(row->Rot);
    };

    // The order lists of the two rigs interleave: the body takes 1 and 3, the head 0 and 2. The
    // head's parts can therefore lie both behind and between those of the body, so a change to one
    // list has to be checked against the other.
    if (engine::SkeletonAnimation* body = LoadPart(kBodyRig, Trans, "L_arm02", {1, 3})) {
        SkeletonUtil = body->gameObject()->AddComponent<engine::SkeletonUtility>();
        engine::Transform* root = SkeletonUtil->SpawnRoot();
        AimBody = PlacedPoint(SkeletonUtil, "aim", root);
        // The gun hangs at the end of a chain of live followers, so everything put under it moves
        // with the animation, while the placed points keep their offset to it.
        engine::Transform* gun = FollowChain(SkeletonUtil, root, {"body01", "body02", "gun"});
        engine::Transform* parts = PartFrame(gun);
        Muzzle = PlacedPoint(SkeletonUtil, "muzzle", parts);
        Optic = PlacedPoint(SkeletonUtil, "optic", parts);
        Stock = PlacedPoint(SkeletonUtil, "stock", parts);
        Mag = PlacedPoint(SkeletonUtil, "mag", parts);
        Grip = PlacedPoint(SkeletonUtil, "grip", parts);
        // Both points hang on the gun itself and not in the mirrored parts frame, so their local x
        // is used as it stands, without the sign change SetAccPos makes.
        Point_Shoot = NewPoint("Point_Shoot", gun);
        Point_Shell = NewPoint("Point_Shell", gun);
        Pistol = FollowChain(SkeletonUtil, root, {"R_hand_ik", "R_hand_rotation", "R_hand", "pistol"});
        // The pistol gets a mirrored frame of its own, which lets SetSubWeaponAccPos use the same
        // SetAccPos as the main gun's parts.
        PistolMuzzle = NewPoint("pistol_muzzle", PartFrame(Pistol.get()));
        ToRigLayer(body);
        Anim = body;
        place(body);
        // Only the body rig reports its animation events. The head plays the same clips, so a
        // handler there as well would run OnEvent twice for one event. The handler holds a bare
        // this, so the rig must not outlive the character.
        Anim->state().onEvent = [this](engine::TrackEntry& entry, const engine::EventData& event) { OnEvent(entry, event); };
    }
    if (engine::SkeletonAnimation* head = LoadPart(kHeadRig, Trans, "head_normal", {0, 2})) {
        auto* util = head->gameObject()->AddComponent<engine::SkeletonUtility>();
        // Placed and not following, because FixedUpdate moves it to the aim point itself.
        AimHead = PlacedPoint(util, "aim", util->SpawnRoot());
        ToRigLayer(head);
        AnimHead = head;
        // the head rides the body: the same placement
        place(head);
        // The skin is set only if the head skeleton has it; otherwise the head keeps the skin it
        // was loaded with.
        if (CharSubData() && Extension::HasSkin(&head->skeleton(), CharSubData()->SkinHead())) {
            head->skeleton().SetSkin(CharSubData()->SkinHead());
            // Changing the skin does not by itself swap the attachments the slots already show.
            // Going back to the setup pose takes them from the new skin, and the refresh then
            // rebuilds the mesh from them.
            head->skeleton().SetSlotsToSetupPose();
            head->RefreshMesh();
        }
    }
}

void MainChar::LoadAnimPoint() {
    // Cleared before the row is looked up, so a character without a spine row is left with no
    // points and not with those of an earlier setup. LoadAnim has to run first, since the points
    // used here are made there.
    PointDic.clear();
    const SpineInfo* row = CharSubData() ? SPINE_INFO::Get(CharSubData()->SpineID()) : nullptr;
    if (!row) return;
    LoadAimAxis(row->HeightAim);
    SetAimPoint(AimBody.get());
    if (Point_Shoot) Point_Shoot->SetLocalPosition(row->BoneGunPos1);
    // Reload drops the empty magazine at Gun1, so this entry is the shell point and not the
    // muzzle. Shoot1 and Shoot2 below are the muzzles of the main gun and the pistol.
    if (Point_Shell) PointDic[eCharPointType::Gun1] = Point_Shell.get();
    if (Muzzle) PointDic[eCharPointType::Shoot1] = Muzzle.get();
    if (PistolMuzzle) PointDic[eCharPointType::Shoot2] = PistolMuzzle.get();
    // Measured from the character's own position, and only after the local position was set above;
    // taken earlier it would give the gun's origin instead of the row's point.
    if (Point_Shoot) SetGunPos(Point_Shoot->position() - Trans->position());
    if (Laser && Muzzle) {
        // Under the muzzle, the laser moves along when SetWeaponAccPos shifts the muzzle for
        // another weapon.
        Laser->transform()->SetParent(Muzzle.get(), false);
        Laser->transform()->SetLocalPosition({0.075f, 0.04f, 0.0f});
    }
}

void MainChar::FixedUpdate() {
    // The position is set in world space on every fixed step, since the head rig moves with the
    // character and would otherwise carry the point away from the aim.
    if (AimHead && Aim()) AimHead->SetPosition(Aim()->position());
}

// ---- both skeletons move together ----

void MainChar::PlayForce(const std::string& clip, int layer, bool loop) {
    BaseChar::PlayForce(clip, layer, loop);
    // The head is a separate skeleton, so each playback call has to be repeated on it with the
    // same clip and layer. A new playback method that skips this lets the head fall out of step
    // with the body.
    Extension::Play(AnimHead.get(), clip, layer, loop);
}

void MainChar::PlayOnce(const std::string& clip, int layer, float mixDuration, float delay) {
    BaseChar::PlayOnce(clip, layer, mixDuration, delay);
    // Mix and delay are passed on unchanged so that both rigs start and finish the blend at the
    // same moment.
    Extension::PlayOnce(AnimHead.get(), clip, layer, mixDuration, delay);
}

void MainChar::Stop(int layer) {
    BaseChar::Stop(layer);
    Extension::Stop(AnimHead.get(), layer);
}

void MainChar::StopAll() {
    BaseChar::StopAll();
    if (AnimHead && AnimHead->valid()) AnimHead->state().ClearTracks();
}

void MainChar::SetSpeed(float speed, int layer) {
    BaseChar::SetSpeed(speed, layer);
    if (!AnimHead || !AnimHead->valid()) return;
    // The speed goes onto the clip playing now and not onto the track, so a clip started later has
    // its own. Call this after starting the clip, as _Reload does.
    if (engine::TrackEntry* entry = AnimHead->state().GetCurrent(layer)) entry->timeScale = speed;
}

void MainChar::SetFlip(bool flip) {
    BaseChar::SetFlip(flip);
    if (!AnimHead || !AnimHead->valid()) return;
    // the head faces as the body does (see AnimObject::IsFlip)
    const float size = std::fabs(AnimHead->skeleton().scaleX);
    // Built from the absolute size, so repeating a call changes nothing: with scaleX at -1, true
    // gives 1, and true again still gives 1.
    AnimHead->skeleton().scaleX = flip ? size : -size;
}

void MainChar::SetColor(const engine::Color& color) {
    BaseChar::SetColor(color);
    if (!AnimHead || !AnimHead->valid()) return;
    engine::Color& head = AnimHead->skeleton().color;
    // The head keeps its own alpha here, so a tint does not cancel a fade made with SetAlpha.
    head = {color.r, color.g, color.b, head.a};
}

void MainChar::SetAlpha(float alpha) {
    if (engine::Skeleton* body = Skeleton()) body->color.a = alpha;
    if (AnimHead && AnimHead->valid()) AnimHead->skeleton().color.a = alpha;
}

void MainChar::SetSortingOrder(int order) {
    BaseChar::SetSortingOrder(order);
    // The character is seen through the render texture picture on Img, so its order against the
    // rest of the scene has to be set there too.
    if (Img) Img->SetSortingOrder(order);
}

// ---- face ----

void MainChar::UpdateWink() {
    const float now = engine::Time::time();
    if (!IsValid() || WinkTime > now) return;
    // The next time is set before the clip is looked up, so a character without a wink clip tries
    // again after the pause and not on every call. At time 10 the next wink falls between 11.5 and
    // 13.5.
    WinkTime = now + engine::Random::Range(1.5f, 3.5f);
    if (const std::string* clip = GetAnimClip(eAnimClipType::Wink)) {
        Extension::PlayDuration(AnimHead.get(), *clip, AnimTrackPlay1(), engine::Random::Range(0.06f, 0.1f));
    }
}

void MainChar::OnAngry() {
    if (const std::string* clip = GetAnimClip(eAnimClipType::Angry)) {
        // Runs on the second play track, apart from the wink on the first, so a shot during a wink
        // does not cut it off. FireBullet calls this after each shot that went off.
        Extension::PlayDuration(AnimHead.get(), *clip, AnimTrackPlay2(), 0.15f);
    }
}

// ---- slots, skins, helmet ----

void MainChar::EnableSlot(eSlotType type, bool enabled) {
    const CharSlotInfo* slot = GetSlotData(type);
    if (!slot) return;
    // The slot rows cover both skeletons, so the type decides which one to search; a head slot
    // looked up on the body would not be the right one.
    engine::Skeleton* skeleton = GameUtil::IsHead(type) ? (AnimHead && AnimHead->valid() ? &AnimHead->skeleton() : nullptr)
                                                        : Skeleton();
    SetSlot(skeleton, slot->Name(), enabled ? slot->Attachment() : std::string());
}

void MainChar::EnableHelmet(bool enabled) {
    // The helmet rule decides which slot types are shown and which hidden, and hands each one back
    // here to be applied.
    ShowHelmetSlots(enabled, [this](eSlotType type, bool shown) { EnableSlot(type, shown); });
}

void MainChar::UpdateSkin() {
    if (!CharSubData()) return;
    // The worn skin wins over the body item, and the body item over the character's default, which
    // stays only when neither is worn.
    std::string name = CharSubData()->Skin();
    if (SkinData) {
        name = SkinData->Resource();
    } else if (BodyData) {
        name = BodyData->Resource();
    }
    const engine::Skeleton* body = Skeleton();
    if (!body) return;
    // Setting the same skin again would also repeat the helmet work in SetSkin, so an unchanged
    // name stops here.
    if (body->skin() && body->skin()->name() == name) return;
    SetSkin(name);
}

void MainChar::SetSkin(const std::string& skinName) {
    BaseChar::SetSkin(skinName);
    const std::optional<std::string> helmet = SKIN_INFO::GetHelmet(skinName);
    if (!helmet) return;
    // The helmet slots are shown before the picture is changed, because a change made on an empty
    // slot would be lost. A skin without a helmet entry has already returned and leaves the slots
    // as they were.
    EnableHelmet(true);
    if (const std::optional<std::string> slot = GetSlotName(eSlotType::Helmet)) {
        Extension::ChangeAttachmentUV(AnimHead.get(), *slot, *helmet, true);
    }
}

void MainChar::SetItemSprite(const std::string& itemId) {
    const ItemInfo* item = ITEM_INFO::Get(itemId);
    if (!item) return;
    const eSlotType type = ITEM_INFO::GetSlotType(itemId);
    if (type == eSlotType::None) return;
    const CharSlotInfo* slot = GetSlotData(type);
    if (!slot) return;
    // Of the item slots only the helmet is looked for on the head rig; the rest are on the body.
    engine::SkeletonAnimation* anim = type == eSlotType::Helmet ? AnimHead.get() : Anim;
    OnSlotAttachment(anim, *slot, [&] {
        Extension::ChangeAttachmentUV(anim, slot->Name(), Util::ToLowerInvariant(item->Resource()), false);
    });
}

void MainChar::UpdateItemSprite() {
    // Items are applied in inventory order, so of two that share a slot the later one is seen.
    for (const ItemData& item : Inventory) SetItemSprite(item.Id);
}

void MainChar::UpdateData() {
    BaseChar::UpdateData();
    UpdateItemSprite();
    // The sub weapon's slots start hidden. SetItemSprite below still changes their picture without
    // showing them, so the weapon appears with its new look once a clip shows the slot.
    for (eSlotType slot : {eSlotType::Swd, eSlotType::Dagger, eSlotType::Pistol}) EnableSlot(slot, false);
    if (CharData) {
        SetItemSprite(CharData->SubWeaponID());
        SetSubWeaponAccPos(WEAPON_INFO::Get(CharData->SubWeaponID()));
    }
}

// ---- weapon parts ----

void MainChar::UpdateWeaponPart() {
    const WeaponInfo* row = MainFireData.Data();
    if (!row || !Anim) return;
    const std::optional<std::string> gunSlot = GetSlotName(eSlotType::Gun);
    // The parts are shifted by the place of the gun's own attachment so that they sit on its
    // picture. SetWeapon and SwapWeapon therefore set the gun's sprite before calling this.
    const Vector3 offset = gunSlot ? Extension::GetAttackmentPos(Anim, *gunSlot) : Vector3::zero();
    struct Part {
        eSlotType slot;
        std::string sprite;
    };
    for (const Part& part : {Part{eSlotType::Grip, row->grip()}, Part{eSlotType::Mag, row->mag()},
                             Part{eSlotType::Muzzle, row->muzzle()}, Part{eSlotType::Optic, row->optic()},
                             Part{eSlotType::Stock, row->stock()}}) {
        const CharSlotInfo* slot = GetSlotData(part.slot);
        if (!slot) continue;
        OnSlotAttachment(Anim, *slot, [&] {
            // A weapon without this part gets the "Empty" attachment, so the part of the weapon
            // held before does not stay on the new gun.
            Extension::ChangeAttachment(Anim, slot->Name(), part.sprite.empty() ? std::string("Empty") : part.sprite,
                                        offset);
        });
    }
    SetWeaponAccPos(row);
}

void MainChar::SetAccPos(engine::Transform* transform, const Vector3& position) {
    // The x of a table row is negated for the mirrored parts frame. A location x of 200 times
    // 0.0025 is 0.5, stored as -0.5, and the frame's scale of -1 brings it to 0.5 from the gun.
    if (transform) transform->SetLocalPosition({-position.x, position.y, 0.0f});
}

void MainChar::SetWeaponAccPos(const WeaponInfo* row) {
    if (!row) return;
    constexpr float k = 0.0025f;
    SetAccPos(Muzzle.get(), row->muzzle_Location * k);
    SetAccPos(Optic.get(), row->optic_Location * k);
    SetAccPos(Stock.get(), row->stock_Location * k);
    SetAccPos(Mag.get(), row->mag_Location * k);
    SetAccPos(Grip.get(), row->grip_Location * k);
}

void MainChar::SetSubWeaponAccPos(const WeaponInfo* row) {
    // The factor is the same as k in SetWeaponAccPos, since both read muzzle_Location; the two
    // have to be changed together.
    if (row) SetAccPos(PistolMuzzle.get(), row->muzzle_Location * 0.0025f);
}

// ---- laser sight ----

void MainChar::UpdateLaser() {
    // Only the main weapon carries the laser, so SwapWeapon calls this after each change of hand.
    if (Laser) Laser->SetEnabled(CurWeaponType == eItemType::Weapon);
}

void MainChar::UpdateLaserColor() {
    if (!Laser) return;
    const engine::Color c = Target.get() ? kLaserTargetColor : GameColor::Laser;
    Laser->SetStartColor(c);
    // The far end has the same colour with zero alpha, so the line fades out along its length.
    Laser->SetEndColor({c.r, c.g, c.b, 0.0f});
}

void MainChar::UpdateLaserLine() {
    if (!Laser || !Laser->enabled()) return;
    const Vector3 from = Laser->transform()->position();
    // With the muzzle at (1, 2) and a direction of (1, 0) the line ends at (7, 2). It runs its
    // full length and does not stop at what it meets.
    Laser->SetPositions({from, from + GetCurDir() * kLaserLength});
}

// ---- render texture ----

void MainChar::InitRT() {
    // A second call first unhooks and frees the earlier texture, so Cam and Img are never left
    // pointing at one that is gone.
    ResetRT();
    rt_ = std::make_unique<engine::RenderTexture>(kRTSize, kRTSize, 0);
    rt_->SetName("MainCharRT");
    // The character has a material of its own, so _PlayBuffDefence can swap the shader here
    // without touching other sprites.
    rtMat_ = engine::Material::Create(ShaderDef);
    // The pixels per unit are derived so that the picture covers kRTWorldSize units whatever the
    // texture's resolution. With 512 pixels and 4 units it would be 128 pixels per unit, and 512 /
    // 128 gives the 4 units back.
    rtSprite_ = engine::Sprite::Create(rt_.get(), {}, {0.5f, 0.5f}, static_cast<float>(kRTSize) / kRTWorldSize);
    if (Img) {
        Img->SetSprite(rtSprite_.get());
        Img->SetSharedMaterial(rtMat_);
    }
    if (Cam) {
        // The texture is set before the camera is switched on, for the reason given in ResetRT,
        // which takes the reverse order.
        Cam->SetTargetTexture(rt_.get());
        Cam->SetEnabled(true);
    }
    // the skeletons show through the picture only
    if (engine::Camera* main = engine::Camera::main(); main && main != Cam.get()) {
        // Clears just this layer's bit and keeps the others; for a layer 8 that is the bit worth
        // 256. Cam is left out by the test above, as it has to go on drawing the rigs.
        main->SetCullingMask(main->cullingMask() & ~(1 << ProjectLayers::kMainCharLayer));
    }
}

void MainChar::ResetRT() {
    // without its texture the camera would draw onto the screen
    if (Cam) {
        Cam->SetEnabled(false);
        Cam->SetTargetTexture(nullptr);
    }
    if (Img) {
        // Img was given plain pointers, so it lets go of the sprite and the material before they
        // are freed below.
        Img->SetSprite(nullptr);
        Img->SetSharedMaterial(nullptr);
    }
    // The sprite was made from the texture's pointer, so it goes before the texture.
    rtSprite_.reset();
    rt_.reset();
    rtMat_.reset();
}

// ---- buff visuals ----

void MainChar::CreateBuffEffect(const std::string& effectName, float duration) {
    if (effectName.empty()) return;
    const auto& node = CharHooks::Get().EffectNode;
    // The effect node is an optional hook; without it the effect is created with no parent.
    PlayEffect* effect = PlayEffect::Create(effectName, duration, node ? node() : nullptr);
    if (!effect) return;
    effect->SetSortingOrder(1000).SetLayer(kCollection);
    if (effect->HasChildSG) {
        // The callback may run after the character has gone back to its pool, so it holds a
        // PoolRef and not this. When the reference is empty the effect faces right.
        const engine::PoolRef<MainChar> self(this);
        effect->SetFollow(Trans, [self] { return self ? self->GetCurFlip() : Vector3(1.0f, 0.0f, 0.0f); })
            .SetScale(Scale())
            .SetPos(Trans->position());
    } else {
        // An effect of this kind becomes a child of the character, so it moves and scales with it
        // and needs no follow callback. Its own scale is therefore 1, where the other branch
        // passes Scale().
        effect->transform()->SetParent(Trans, false);
        effect->transform()->SetLocalPosition(Vector3::zero());
        effect->SetScale(1.0f).SetDir({1.0f, 0.0f, 0.0f});
    }
}

engine::Routine MainChar::_PlayBuffCritchance(float duration) {
    static constexpr eSlotType kSlots[] = {eSlotType::Swd,  eSlotType::Gun,   eSlotType::Stock, eSlotType::Muzzle,
                                           eSlotType::Grip, eSlotType::Optic, eSlotType::Mag};
    // Used on both sides of the wait, so the slots turned red are the very ones set back to white.
    // A slot type this character has no name for is skipped.
    const auto tint = [this](const engine::Color& c) {
        for (eSlotType type : kSlots) {
            if (const std::optional<std::string> slot = GetSlotName(type)) SetSlotColor(Skeleton(), *slot, c);
        }
    };
    tint(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    co_await engine::WaitForSeconds{duration};
    tint(engine::Color::white());
}

engine::Routine MainChar::_PlayBuffDefence(float duration) {
    if (rtMat_ && ShaderOutline) {
        rtMat_->SetShader(ShaderOutline);
        // Set after the shader, since the width is a property of the outline shader.
        rtMat_->SetFloat("_OutlineWidth", 8.0f);
    }
    co_await engine::WaitForSeconds{duration};
    // Tested again because ResetRT may have dropped the material during the wait.
    if (rtMat_) rtMat_->SetShader(ShaderDef);
}
