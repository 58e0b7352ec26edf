/*
 * Carries a character from its data rows to its death: set-up, rig, aim, attacks, damage, items
 * and stats. SetByData starts the chain, in which the rig must exist before the bone points that
 * hang on it. An attack has two halves: Atk starts the clip and fixes AtkDir, then a "shoot" or
 * "slash" event of the rig reaches FireBullet, which launches the shots through a hook. The target
 * steers aim_, which a coroutine turns on a change of target and UpdateAim moves afterwards; the
 * attack direction is read back from that point. Damage, crit and range add the weapon's share to
 * the stat block's.
 */
#include "characters/BaseChar.h"

#include <algorithm>
#include <cmath>

#include "characters/CharHooks.h"
#include "characters/Shadow.h"
#include "core/ExtensionCells.h"
#include "core/ExtensionSkeleton.h"
#include "core/UtilFiles.h"
#include "data/CHAR_ANIM_INFO.h"
#include "data/CHAR_SLOT_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SHELL_INFO.h"
#include "data/SPINE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/CharAnimInfo.h"
#include "data/records/CharSlotInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/ShellInfo.h"
#include "data/records/SpineInfo.h"
#include "data/records/WeaponInfo.h"
#include "data/records/FireInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonUtility.h"
#include "profile/SoundManager.h"
#include "world/BulletCollider.h"
#include "world/EffectCtrl.h"
#include "world/ObjectPool.h"
#include "world/PlayEffect.h"
#include "world/Projectile.h"
#include "world/SortingLayerUtil.h"

namespace {

using engine::Vector3;

// a difference shorter than this has no direction
Vector3 Direction(const Vector3& from, const Vector3& to) { return (to - from).normalized(); }

bool IsGunBone(eFireBone bone) { return bone == eFireBone::BoneGun1 || bone == eFireBone::BoneGun2; }

// Null when no hook is installed; effects are then created without a parent.
engine::Transform* EffectNode() {
    const auto& node = CharHooks::Get().EffectNode;
    return node ? node() : nullptr;
}

}  // namespace

// ---- shared state ----

void BaseChar::ResetShared() {
    Locked = false;
    MoveRect = engine::Rect();
}

// ---- world object ----

float BaseChar::Radius() const { return charStatData_ ? charStatData_->Radius : BaseObject::Radius(); }

float BaseChar::Height() const { return charStatData_ ? charStatData_->Height : BaseObject::Height(); }

// The base object's bounds stand in until LoadCollider has set a collider.
engine::Bounds BaseChar::GetBounds() const { return CharCollider ? CharCollider->bounds() : BaseObject::GetBounds(); }

void BaseChar::Remove() {
    // The shadow is taken down by its own call, and the reference is dropped so that a later
    // set-up starts without the old one.
    if (Shadow* shadow = MyShadow.get()) shadow->Remove();
    MyShadow = nullptr;
    DestoryAttached();
    // The routines that would end these stop with the object: a layer or buff left behind
    // would tint or strengthen the object's next life.
    colorDic_.clear();
    Buffs.clear();
    AnimObject::Remove();
}

// ---- set-up ----

void BaseChar::SetByData() {
    // The order matters: InitChar sets the hit points and the centre, LoadData builds the rig and
    // the points, and only then can facing and sorting be applied to them. ResetChar comes last,
    // so that no target or attack time from an earlier life remains.
    Init();
    InitChar();
    LoadData();
    UpdateData();
    SetFlip(true);
    SetSortingLayer(SortingLayerUtil::OBJECT_ID());
    UpdateSorting();
    ResetChar();
}

void BaseChar::InitChar() {
    const ::CharStatData* stat = RequireStats("InitChar");
    if (!stat) return;
    // The character starts with full hit points. The centre lies at half the height: a height of 2
    // gives a centre at 1 and a top at 2, both measured from the foot.
    MaxHP = HP = stat->Health;
    const float h = Height();
    LocalCenter = {0.0f, h * 0.5f, 0.0f};
    LocalTop = {0.0f, h, 0.0f};
}

// Gives the stat block or null, and the caller leaves its step on null. The message is keyed by
// step and object name, so a character set up repeatedly without stats does not flood the log.
const ::CharStatData* BaseChar::RequireStats(const char* step) const {
    if (charStatData_) return &*charStatData_;
    const std::string where = std::string("BaseChar::") + step + " of " + gameObject()->name();
    engine::Log::Once(engine::LogLevel::Error, where, where + ": set up without a stat block");
    return nullptr;
}

void BaseChar::LoadData() {
    // LoadAnim has to come before LoadAnimPoint, which spawns its points through the rig's
    // SkeletonUtil. The clip names are only text at this stage; their animations are looked up on
    // first use.
    LoadInventory();
    LoadCollider();
    LoadAnimClip();
    LoadAnimSlot();
    LoadAnim();
    LoadEvent();
    LoadItemData();
    LoadAnimPoint();
    LoadDialog();
    LoadShadow();
}

void BaseChar::LoadAnimClip() {
    AnimClips.clear();
    // The list is already cleared here, so a character without a sub row has no clips rather than
    // those of its last set-up.
    if (!charSubData_) return;
    const std::string path = charSubData_->AnimationPath();
    for (const CharAnimInfo* row : CHAR_ANIM_INFO::Get(charSubData_->AnimationID())) {
        AddAnimClip(row->AnimClipType, Util::PathCombine({path, row->Value()}));
    }
}

// The list is indexed by role. Adding role 5 to an empty list makes six entries, of which 0 to 4
// keep empty names and count as missing. A negative role is refused because the cast would turn it
// into a huge index.
void BaseChar::AddAnimClip(eAnimClipType type, const std::string& clipName) {
    const int role = static_cast<int>(type);
    if (clipName.empty() || role < 0) return;
    const auto index = static_cast<std::size_t>(role);
    if (index >= AnimClips.size()) AnimClips.resize(index + 1);
    if (AnimClips[index].name.empty()) AnimClips[index].name = clipName;  // a role's first clip holds
}

void BaseChar::LoadAnimSlot() {
    AnimSlotDic.clear();
    if (!charSubData_) return;
    // A later row for the same slot replaces an earlier one, the opposite of the clips. The map
    // points at the table's own rows and copies nothing.
    for (const CharSlotInfo* row : CHAR_SLOT_INFO::Get(charSubData_->SlotID())) AnimSlotDic[row->SlotType] = row;
}

void BaseChar::LoadAnim() {
    // a character set up again without going back to the pool keeps one rig
    if (Anim) {
        // Removed at once and not at the frame's end, so the old rig is gone before the new one is
        // built under the same character. SkeletonUtil belonged to it and is dropped too.
        engine::DestroyImmediate(Anim->gameObject());
        Anim = nullptr;
        SkeletonUtil = nullptr;
    }
    if (!charSubData_) return;
    const SpineInfo* row = SPINE_INFO::Get(charSubData_->SpineID());
    if (!row) return;
    // The skin is set only on a rig that loaded; any missing row or asset before this leaves the
    // character without one.
    if (!AnimObject::LoadAnim(row->SkeletonDataAsset(), row->SCName(), row->Pos, row->Scale, row->Rot)) return;
    SetSkin(charSubData_->Skin());
}

void BaseChar::LoadEvent() {
    EventDic.clear();
    EventDic["shoot"] = [this] { FireBullet(); };
    EventDic["slash"] = [this] { FireBullet(); };
}

// A dead character ignores its clip's events, so a shot still due in a running clip is not fired
// after death.
void BaseChar::OnEvent(engine::TrackEntry& entry, const engine::EventData& event) {
    if (!IsLive()) return;
    AnimObject::OnEvent(entry, event);
    const auto found = EventDic.find(event.name);
    if (found != EventDic.end() && found->second) found->second();
}

void BaseChar::LoadAimAxis(float height) {
    if (!aimAxis_) {
        // Looks for a child left from an earlier life before making one, so that a reused object
        // does not gather aim shafts.
        engine::Transform* existing = Trans->Find("aim_shaft");
        aimAxis_ = existing ? existing : engine::GameObject::Create("aim_shaft")->transform();
    }
    aimAxis_->SetParent(Trans, false);
    aimAxis_->SetLocalPosition({0.0f, height, 0.0f});
}

void BaseChar::LoadAnimPoint() {
    PointDic.clear();
    aim_ = nullptr;
    const SpineInfo* row = charSubData_ ? SPINE_INFO::Get(charSubData_->SpineID()) : nullptr;
    if (!row) return;
    // The axis is placed even when there is no rig. With an aim height of 0.5 and a rig raised by
    // 0.1 it sits at 0.6.
    LoadAimAxis(row->HeightAim + row->Pos.y);
    // Without a rig no points are made, and the getters below fall back to the character's own
    // position.
    if (!SkeletonUtil) return;
    engine::Transform* root = SkeletonUtil->SpawnRoot();
    PointDic[eCharPointType::Root] = root;
    if (const std::string aimBone = row->BoneAim(); !aimBone.empty()) {
        // The aim point starts on the aim bone and then stays where it is put: the aim turn
        // and UpdateAim move it towards the target.
        if (engine::BoneFollower* point = SkeletonUtil->SpawnBone(aimBone, root)) {
            point->SetEnabled(false);
            aim_ = point->transform();
        }
    }
    struct Gun {
        std::string path;
        Vector3 offset;
        eCharPointType gun, shoot;
    };
    const Gun guns[] = {{row->BoneGun1(), row->BoneGunPos1, eCharPointType::Gun1, eCharPointType::Shoot1},
                        {row->BoneGun2(), row->BoneGunPos2, eCharPointType::Gun2, eCharPointType::Shoot2}};
    for (const Gun& gun : guns) {
        // Walks the bone path from the root: "a/b" hangs a on the root and b on a. A bone that
        // cannot be spawned is passed over and the point stays on the last one found; an empty
        // path leaves it on the root.
        engine::Transform* point = root;
        if (!gun.path.empty()) {
            for (const std::string& bone : Extension::ToStringArray(gun.path, '/')) {
                if (bone.empty()) continue;
                if (engine::BoneFollower* follower = SkeletonUtil->SpawnBone(bone, point)) point = follower->transform();
            }
        }
        PointDic[gun.gun] = point;
        gunPos_ = point->position() - Trans->position();
        // The shoot point is a child of the gun point, so the muzzle offset turns and moves with
        // the bone.
        engine::Transform* shoot = engine::GameObject::Create("Point_Shoot")->transform();
        shoot->SetParent(point, false);
        shoot->SetLocalPosition(gun.offset);
        PointDic[gun.shoot] = shoot;
    }
}

void BaseChar::LoadCollider() {
    const ::CharStatData* stat = RequireStats("LoadCollider");
    if (!stat) return;
    auto* capsule = gameObject()->GetComponent<engine::CapsuleCollider>();
    // A capsule from an earlier set-up is used again, so the object does not collect colliders.
    if (!capsule) capsule = gameObject()->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(stat->Radius);
    capsule->SetHeight(stat->Height);
    // The offset of half the height puts the capsule's lower end at the character's foot: a height
    // of 2 reaches from 0 to 2.
    capsule->SetOffset({0.0f, stat->Height * 0.5f});
    CharCollider = capsule;
    Comp_BulletCollider = gameObject()->GetComponent<BulletCollider>();
    // The receiver is optional. Where there is one, its hits lead to OnDamage, and Owner tells it
    // whose collider it is.
    if (BulletCollider* receiver = Comp_BulletCollider.get()) {
        receiver->EventDamage = [this](Projectile* projectile, int damage, bool crit) {
            OnDamage(projectile, damage, crit);
        };
        receiver->Owner = this;
    }
}

void BaseChar::LoadShadow() {
    // A radius of 0.5 at a scale of 1.2 and a shadow scale of 1 gives a size of 0.6.
    const float size = Radius() * Scale() * ShadowScale();
    MyShadow = Shadow::CreateFollow({size, size, size}, Trans->position(), Trans);
}

// A short set-up for previews: it leaves out InitChar and LoadData, so it needs neither a stat
// block nor table rows.
void BaseChar::SetByTool(std::shared_ptr<const engine::SkeletonData> asset) {
    Init();
    LoadToolAnim(std::move(asset));
    SetFlip(true);
    SetSortingLayer(SortingLayerUtil::OBJECT_ID());
    UpdateSorting();
}

void BaseChar::LoadToolAnim(std::shared_ptr<const engine::SkeletonData> asset) {
    engine::GameObject* rig = engine::GameObject::Create("tool_anim");
    rig->transform()->SetParent(Trans, false);
    Anim = rig->AddComponent<engine::SkeletonAnimation>();
    Anim->Initialize(std::move(asset));
    SkeletonUtil = rig->AddComponent<engine::SkeletonUtility>();
    // This rig is not built by AnimObject::LoadAnim, so its events are connected here by hand.
    Anim->state().onEvent = [this](engine::TrackEntry& entry, const engine::EventData& event) { OnEvent(entry, event); };
}

// ---- animation by clip role ----

const std::string* BaseChar::GetAnimClip(eAnimClipType type) const {
    // Eases the callers' checks: a negative role becomes a huge index and fails the size test, so
    // it gives null like a role without a clip.
    const auto index = static_cast<std::size_t>(static_cast<int>(type));
    return index < AnimClips.size() && !AnimClips[index].name.empty() ? &AnimClips[index].name : nullptr;
}

// Finds a role's animation once per skeleton data. An animation belongs to the data it was found
// in, so new data clears every found mark. The mark is kept apart from the pointer so that a
// failed search is remembered as well and not repeated on each call.
const engine::Animation* BaseChar::GetRoleAnimation(eAnimClipType type) {
    if (!GetAnimClip(type) || !Anim || !Anim->valid()) return nullptr;
    if (Anim->data() != clipsRig_) {
        clipsRig_ = Anim->data();
        for (RoleClip& role : AnimClips) role.found = false;
    }
    RoleClip& role = AnimClips[static_cast<std::size_t>(static_cast<int>(type))];
    if (!role.found) {
        role.animation = Extension::GetAnim(Anim, role.name);
        role.found = true;
    }
    return role.animation;
}

void BaseChar::Play(eAnimClipType type, int track, bool loop) {
    const std::string* clip = GetAnimClip(type);
    if (!clip) return;
    // AnimObject::Play's own question, with the role's animation found once
    const engine::Animation* animation = GetRoleAnimation(type);
    const engine::TrackEntry* entry = animation ? Anim->state().GetCurrent(track) : nullptr;
    // The clip already runs on this track, so it is left alone; starting it again on every call
    // would hold it at its first frame.
    if (entry && entry->animation() == animation) return;
    AnimObject::Play(*clip, track, loop);
}

void BaseChar::PlayForce(eAnimClipType type, int track, bool loop) {
    if (const std::string* clip = GetAnimClip(type)) PlayForce(*clip, track, loop);
}

void BaseChar::PlayOnce(eAnimClipType type, int track, float mixDuration, float delay) {
    if (const std::string* clip = GetAnimClip(type)) PlayOnce(*clip, track, mixDuration, delay);
}

// A missing clip has length zero, so times worked out from it end at once.
float BaseChar::GetClipLength(eAnimClipType type) const {
    const std::string* clip = GetAnimClip(type);
    return clip ? GetClipLength(*clip) : 0.0f;
}

// ---- slots and points ----

const CharSlotInfo* BaseChar::GetSlotData(eSlotType type) const {
    const auto found = AnimSlotDic.find(type);
    return found != AnimSlotDic.end() ? found->second : nullptr;
}

std::optional<std::string> BaseChar::GetSlotName(eSlotType type) const {
    const CharSlotInfo* slot = GetSlotData(type);
    if (!slot) return std::nullopt;
    return slot->Name();
}

void BaseChar::EnableSlot(eSlotType type, bool enabled) {
    const CharSlotInfo* slot = GetSlotData(type);
    if (!slot) return;
    // Disabling passes an empty attachment name for the slot.
    SetSlot(Skeleton(), slot->Name(), enabled ? slot->Attachment() : std::string());
}

engine::Transform* BaseChar::GetPoint(eCharPointType type) const {
    const auto found = PointDic.find(type);
    // Null for a point that was not made, and also for one whose object has been destroyed since.
    return found != PointDic.end() ? found->second.get() : nullptr;
}

Vector3 BaseChar::GetPointPos(eCharPointType type) const {
    engine::Transform* point = GetPoint(type);
    return point ? point->position() : Trans->position();
}

// Does not give null: without a shoot point the answer is the character's own transform, and Fire
// compares against that to tell the two cases apart.
engine::Transform* BaseChar::GetPoint(eFireBone bone) const {
    engine::Transform* point = nullptr;
    if (bone == eFireBone::BoneGun1) point = GetPoint(eCharPointType::Shoot1);
    if (bone == eFireBone::BoneGun2) point = GetPoint(eCharPointType::Shoot2);
    return point ? point : Trans;
}

Vector3 BaseChar::GetShootPoint(eFireBone bone) const {
    switch (bone) {
        case eFireBone::Center: return Center();
        case eFireBone::BoneGun1: return GetPointPos(eCharPointType::Shoot1);
        case eFireBone::BoneGun2: return GetPointPos(eCharPointType::Shoot2);
        case eFireBone::Target:
            // Without a valid target the point lies one unit above the character's position.
            return IsValidTarget() ? Target->Trans->position() : Trans->position() + Vector3(0.0f, 1.0f, 0.0f);
        case eFireBone::None: break;
    }
    return Trans->position();
}

// Shells leave from the gun's bone and not from the muzzle point that GetShootPoint uses.
Vector3 BaseChar::GetShellPoint(eFireBone bone) const {
    if (bone == eFireBone::BoneGun1) return GetPointPos(eCharPointType::Gun1);
    if (bone == eFireBone::BoneGun2) return GetPointPos(eCharPointType::Gun2);
    return Center();
}

// ---- aim and direction ----

Vector3 BaseChar::GetCurFlip() const { return IsFlip() ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(-1.0f, 0.0f, 0.0f); }

Vector3 BaseChar::GetCurDir() const {
    // An effect may ask for the direction through its callback after the character has gone; it
    // then gets zero.
    if (!IsValid()) return Vector3::zero();
    if (aim_ && aimAxis_) return Direction(aimAxis_->position(), aim_->position());
    return GetCurFlip();
}

// The aim point has the first say, since it shows where the rig really points. Without one the
// line to the target counts, and without a target the facing.
void BaseChar::UpdateAtkDir() {
    if (aim_ && aimAxis_) {
        AtkDir = Direction(aimAxis_->position(), aim_->position());
    } else if (BaseObject* target = Target.get()) {
        AtkDir = Direction(Center(), target->Center());
    } else {
        AtkDir = GetCurFlip();
    }
}

Vector3 BaseChar::GetAtkDir() {
    UpdateAtkDir();
    return AtkDir;
}

// Turns only on a change: naming the same target again does not restart the turn. Losing the
// target brings the aim back to the front. Both turns are forced, so they replace one still
// running.
void BaseChar::SetTarget(BaseObject* target) {
    BaseObject* old = Target.get();
    if (aim_) {
        if (old && !target) ResetAim();
        if (target && target != old) RotateAim(target->Trans, target->LocalCenter, false, 0.1f, true);
    }
    Target = target;
}

// The offset is one unit ahead and checkFlip adds two more, so a character facing right ends with
// its aim point 3 to the right of the axis.
void BaseChar::ResetAim() { RotateAim(aimAxis_.get(), GetCurFlip(), true, 0.1f, true); }

void BaseChar::RotateAim(engine::Transform* target, const Vector3& offset, bool checkFlip, float delay, bool force) {
    if (!aim_) return;
    if (RotateAimRoutine.IsRunning()) {
        // A turn in progress wins over an unforced request.
        if (!force) return;
        StopCoroutine(RotateAimRoutine);
        RotateAimRoutine = {};
    }
    RotateAimRoutine = StartCoroutine(_RotateAim(target, offset, checkFlip, delay));
}

// The target comes as a Ref and the offset by value, because the coroutine lives on over several
// frames in which the target may be destroyed and the caller's variables are gone.
engine::Routine BaseChar::_RotateAim(engine::Ref<engine::Transform> target, Vector3 offset, bool checkFlip,
                                     float delay) {
    constexpr float kTurnTime = 0.1f;
    if (!aim_) co_return;
    // Set before the wait, so UpdateAim keeps its hands off the point during the delay as well as
    // during the turn.
    isPlayRotateAim_ = true;
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    // The rig may have been replaced during the wait, so both ends are tested again.
    if (!aim_ || !aimAxis_) {
        isPlayRotateAim_ = false;
        co_return;
    }
    const Vector3 start = aim_->position();
    Vector3 destination = (target ? target->position() : start) + offset;
    SetFlip(Direction(aimAxis_->position(), destination).x > 0.0f);
    const auto place = [&] {
        // Follows a moving target: the destination is worked out afresh in each frame, which also
        // keeps the push of checkFlip from adding up.
        if (target) destination = target->position() + offset;
        if (checkFlip) destination.x += IsFlip() ? 2.0f : -2.0f;
    };
    float t = 0.0f;
    while (t < kTurnTime && aim_) {
        place();
        // After 0.05 of the 0.1 seconds the point is half way. It moves from the fixed start
        // towards the current destination.
        aim_->SetPosition(start + (destination - start) * std::clamp(t / kTurnTime, 0.0f, 1.0f));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The loop stops before it has placed the point at the full fraction, so the end position is
    // set once more here.
    place();
    if (aim_) aim_->SetPosition(destination);
    RotateAimRoutine = {};
    isPlayRotateAim_ = false;
}

void BaseChar::UpdateAim() {
    BaseObject* target = Target.get();
    if (!target || !aim_ || !aimAxis_ || isPlayRotateAim_) return;
    const Vector3 centre = target->Center();
    // So close to the axis the direction would swing wildly, so the aim stays as it is.
    if (Vector3::Distance(centre, aimAxis_->position()) < 0.1f) return;
    const Vector3 d = Direction(aimAxis_->position(), centre);
    // A target on the other side turns the character first, and the aim follows on the next call.
    // One straight above or below gives an x of zero and keeps the facing.
    if (d.x != 0.0f && IsFlip() != (d.x > 0.0f)) {
        SetFlip(d.x > 0.0f);
        return;
    }
    aim_->SetPosition(centre);
}

void BaseChar::SetAim(const Vector3& dir) {
    // The direction is added as it comes, so its length decides how far from the axis the point
    // lies.
    if (aim_ && aimAxis_) aim_->SetPosition(aimAxis_->position() + dir);
}

void BaseChar::UpdateAtkAim(bool force) {
    (void)force;
    UpdateAim();
}

// ---- attack ----

bool BaseChar::ConfirmAtkDelay(bool force) {
    // The fire rate is the time in seconds between two attacks. A forced attack skips the test but
    // still starts the interval anew.
    const float now = engine::Time::time();
    if (!force && now - StartAtk < GetFireRate()) return false;
    StartAtk = now;
    return true;
}

void BaseChar::SetAtkDelay(float delay) { StartAtk = engine::Time::time() - GetFireRate() + delay; }

// Stores the moment the clip ends and not its length; IsAtkAnim compares it with the clock.
void BaseChar::SetAtkAnimTime(float animTime) { AtkAnimTime = engine::Time::time() + animTime; }

bool BaseChar::IsAtkAnim() const { return AtkAnimTime > engine::Time::time(); }

bool BaseChar::Atk(bool force) {
    if (!ConfirmAtkDelay(force)) return false;
    // Done before the clip and its effect start, because the effect and the later shots read
    // AtkDir.
    UpdateAtkDir();
    SetAtkAnimTime(PlayAtkAnim(GetFireRate(), AnimClip_Atk()));
    const WeaponInfo* weapon = CurWeaponData();
    if (weapon && WEAPON_INFO::UseAttackFX(*weapon)) PlayWeaponEffect(weapon->AttackFX(), eFireBone::None, true);
    if (weapon && WEAPON_INFO::UseAttackSound(*weapon)) SoundManager::Inst()->PlaySound(weapon->AttackSound(), Center());
    return true;
}

// Fits the clip into the attack interval and returns the time it takes. A clip of 1 second at a
// rate of 0.5 plays at double speed for 0.5 seconds; one of 0.4 seconds keeps its own speed and
// returns 0.4. A rate of zero must not reach the division.
float BaseChar::PlayAtkAnim(float fireRate, eAnimClipType clipType) {
    AnimSpeed = 1.0f;
    const float length = GetClipLength(clipType);
    if (fireRate > 0.0f && fireRate < length) {
        PlayOnce(clipType, AnimTrackPlay1(), fireRate * 0.5f, 0.0f);
        SetSpeed(length / fireRate, AnimTrackPlay1());
        return fireRate;
    }
    PlayOnce(clipType, AnimTrackPlay1(), 0.1f, 0.0f);
    return length;
}

// For a positive rate, the time PlayAtkAnim would return, without playing anything.
float BaseChar::GetAnimTime(float fireRate, eAnimClipType clipType) const {
    return std::min(fireRate, GetClipLength(clipType));
}

bool BaseChar::FireBullet() { return Fire(MainFireData); }

bool BaseChar::Fire(FireData& data) {
    const FireData::Group* group = nullptr;
    // FireData picks the group of shots; when it declines, there is no shot, flash, sound or
    // shell.
    if (!data.Fire(group) || !group) return false;
    const WeaponInfo* weapon = data.Data();
    const auto& launch = CharHooks::Get().Fire;
    eFireBone bone = eFireBone::BoneGun1;
    for (const FireInfo* row : *group) {
        if (!row) continue;
        // Kept after the loop: the flash, the sound and the shell use the bone of the last row
        // fired.
        bone = row->FireBone;
        // Only a gun's own shoot point lifts the shot; the character's position is a place
        // on the map, not a height.
        float height = gunPos_.y;
        if (IsGunBone(bone)) {
            engine::Transform* point = GetPoint(bone);
            if (point != Trans) height += point->localPosition().y;
        }
        // Without a launch hook no projectile is made, but the effects still play and the shot
        // counts as fired.
        if (launch) {
            launch(*this, GetShootPoint(bone), AtkDir, GetDamage(), GetControl(), weapon, *row, Target.get(), height);
        }
    }
    if (weapon && WEAPON_INFO::UseMuzzleFX(*weapon)) PlayWeaponEffect(weapon->MuzzleFX(), bone, false);
    if (weapon && WEAPON_INFO::UseFireSound(*weapon)) {
        SoundManager::Inst()->PlaySound(WEAPON_INFO::GetFireSound(*weapon, data.SoundNum()), GetPoint(bone)->position());
    }
    if (weapon) {
        const ShellInfo* shell = SHELL_INFO::Get(weapon->ShellResource());
        const auto& eject = CharHooks::Get().CreateShell;
        if (shell && SHELL_INFO::IsShoot(*shell) && eject) eject(*this, *shell, GetShellPoint(bone), SortingOrder());
    }
    return true;
}

// An effect under the character starts as its child, while a muzzle effect starts on the effect
// node and follows a fire bone.
void BaseChar::PlayWeaponEffect(const std::string& effectName, eFireBone bone, bool underCharacter) {
    PlayEffect* effect = PlayEffect::Create(effectName, underCharacter ? Trans : EffectNode(), false);
    if (!effect) return;
    // The effect can outlast the character, so its callback holds a pool reference and not a plain
    // pointer.
    const engine::PoolRef<BaseChar> self(this);
    const auto curDir = [self] { return self ? self->GetCurDir() : Vector3::zero(); };
    if (underCharacter) {
        // an attack effect stays on the character unless it asks to follow a fire bone
        effect->SetScale(1.0f).SetDir(AtkDir).SetSpeed(AnimSpeed).SetSortingOrder(SortingOrder());
        bone = effect->FollowFireBone();
        if (bone == eFireBone::None) return;
        // An attack effect that follows a bone leaves the character's own transform and goes on
        // like a muzzle effect, keeping its world position.
        effect->transform()->SetParent(EffectNode(), true);
    }
    engine::Transform* point = GetPoint(bone);
    effect->SetFollow(point, curDir)
        .SetScale(Scale())
        .SetPos(point->position())
        .SetDir(AtkDir)
        .SetSpeed(AnimSpeed)
        .SetSortingOrder(SortingOrder() + 1000);
}

// ---- damage and hit points ----

void BaseChar::OnDamage(Projectile* projectile, int damage, bool crit) {
    BaseObject* attacker = projectile ? projectile->Owner() : nullptr;
    const bool grenade = projectile && projectile->IsGrenade();
    const bool applied = OnDamage(attacker, damage, crit, grenade);
    // The projectile is told of a hit only if the damage counted, so one that meets a dead
    // character is not used up by it.
    if (projectile && applied) projectile->Hit(this);
}

bool BaseChar::OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) {
    if (!IsLive()) return false;
    // Hit points stop at zero: 30 less 50 leaves 0, while the damage effect below still gets the
    // full 50.
    HP = std::max(0, HP - damage);
    OnChangedHP();
    SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f), kDamageColorLayer, kDamageFlashTime);
    if (attacker) attacker->OnHited(this);
    if (HP <= 0) {
        const eAnimClipType die = AnimClip_Die01();
        // Everything running is stopped before the death clip starts, so that StopAll does not hit
        // the clip itself. OnDie gets the clip's length, which lets an override wait for it.
        StopAll();
        PlayForce(die, AnimTrackBase(), false);
        OnDie(attacker, crit, grenade, GetClipLength(die));
    } else if (!IsAtkAnim()) {
        PlayDmgAnim(AnimTrackPlay1());
    }
    EffectCtrl::Damage(this, damage, MaxHP, crit);
    return true;
}

// Gathers the damage clips this character really has: none plays nothing, one is played without a
// draw, and of two one is picked at random.
void BaseChar::PlayDmgAnim(int track) {
    const std::string* candidates[2];
    int count = 0;
    for (eAnimClipType type : {AnimClip_Dmg01(), AnimClip_Dmg02()}) {
        if (const std::string* clip = GetAnimClip(type)) candidates[count++] = clip;
    }
    if (count == 0) return;
    const std::string* clip = candidates[count == 1 ? 0 : engine::Random::Range(0, count)];
    PlayOnce(*clip, track, 0.3f, 0.0f);
}

void BaseChar::OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) {
    (void)crit;
    (void)grenade;
    (void)delay;
    // Only attackers tagged "char" or "main" are credited with the kill.
    if (!attacker || !(attacker->CompareTag("char") || attacker->CompareTag("main"))) return;
    if (auto* killer = dynamic_cast<BaseChar*>(attacker)) killer->OnKilled(this);
}

void BaseChar::AddHP(int add) {
    // The inner maximum keeps the upper bound from falling below zero, since clamp is undefined
    // when its bounds are crossed.
    HP = std::clamp(HP + add, 0, std::max(0, MaxHP));
    OnChangedHP();
}

// A raised maximum adds the gain to the hit points and a lowered one only caps them: 80 of 100
// becomes 100 of 120, or 60 of 60. With full set, the hit points are simply the new maximum.
void BaseChar::SetHP(int max, bool full) {
    if (full) {
        HP = max;
    } else if (max > MaxHP) {
        HP += max - MaxHP;
    } else {
        HP = std::min(HP, max);
    }
    MaxHP = max;
    OnChangedHP();
}

float BaseChar::HPRate() const {
    // A character not yet set up has a maximum of zero and gives 0 instead of dividing by it.
    return MaxHP != 0 ? static_cast<float>(HP) / static_cast<float>(MaxHP) : 0.0f;
}

bool BaseChar::IsValidTarget() const {
    BaseObject* target = Target.get();
    return target && target->IsValid();
}

void BaseChar::OnHeal(int heal) {
    // Unlike AddHP, this works on the living only and shows itself with a clip and an effect.
    if (!IsLive() || heal <= 0) return;
    HP = std::min(MaxHP, HP + heal);
    OnChangedHP();
    PlayOnce(eAnimClipType::Eat, AnimTrackPlay1(), 0.3f, 0.0f);
    EffectCtrl::Heal(this, heal);
}

// ---- items ----

void BaseChar::AddItem(const std::string& itemID) {
    // The slot is emptied first, which keeps one item for each slot type.
    DelItem(ITEM_INFO::GetSlotType(itemID));
    Inventory.emplace_back(itemID);
}

void BaseChar::DelItem(eSlotType type) {
    const auto found = std::find_if(Inventory.begin(), Inventory.end(),
                                    [type](const ItemData& item) { return ITEM_INFO::GetSlotType(item.Id) == type; });
    if (found != Inventory.end()) Inventory.erase(found);
}

const ItemData* BaseChar::GetEquipedItem(eSlotType type) const {
    // The pointer leads into Inventory, so it must not be kept across AddItem or DelItem.
    for (const ItemData& item : Inventory) {
        if (ITEM_INFO::GetSlotType(item.Id) == type) return &item;
    }
    return nullptr;
}

// ---- weapons and stats ----

const WeaponInfo* BaseChar::CurWeaponData() const { return MainFireData.Data(); }

// InvincibleTime is the moment the protection ends, and that moment still counts.
bool BaseChar::IsInvincible() const { return InvincibleTime >= engine::Time::time(); }

float BaseChar::GetFireRate() const {
    if (!charStatData_) return 0.0f;
    const WeaponInfo* weapon = CurWeaponData();
    // The stat is a share taken off the interval: a weapon's 0.5 with a stat of 0.2 gives 0.4
    // seconds. Without a weapon the interval starts from 1 second.
    return (weapon ? weapon->FireRate : 1.0f) * (1.0f - charStatData_->FireRate);
}

float BaseChar::GetReloadTime() const {
    const WeaponInfo* weapon = CurWeaponData();
    return weapon ? weapon->ReloadTime : 1.0f;
}

int BaseChar::GetDamage() const {
    const WeaponInfo* weapon = CurWeaponData();
    // Either share may be missing and then counts as zero, so an unarmed character hits with its
    // stat alone.
    return (charStatData_ ? charStatData_->Damage : 0) + (weapon ? weapon->Damage() : 0);
}

float BaseChar::GetCritChance() const {
    const WeaponInfo* weapon = CurWeaponData();
    return (charStatData_ ? charStatData_->CritChance : 0.0f) + (weapon ? weapon->CritChance : 0.0f);
}

float BaseChar::GetCritDamage() const {
    const WeaponInfo* weapon = CurWeaponData();
    return (charStatData_ ? charStatData_->CritDamage : 0.0f) + (weapon ? weapon->CritDamage : 0.0f);
}

float BaseChar::GetRange() const {
    const WeaponInfo* weapon = CurWeaponData();
    return static_cast<float>((charStatData_ ? charStatData_->Range : 0) + (weapon ? weapon->Range() : 0));
}

float BaseChar::GetControl() const { return charStatData_ ? charStatData_->Control : 0.0f; }

float BaseChar::GetDefense() const { return charStatData_ ? charStatData_->Defense : 0.0f; }

int BaseChar::GetMaxMagazine() const { return charStatData_ ? charStatData_->MaxMagazine : 0; }

float BaseChar::GetResistStopping() const { return charStatData_ ? charStatData_->ResistStopping : 0.0f; }

float BaseChar::GetResistKnockBack() const { return charStatData_ ? charStatData_->ResistKnockBack : 0.0f; }

float BaseChar::GetResistKnockDown() const { return charStatData_ ? charStatData_->ResistKnockDown : 0.0f; }

float BaseChar::MobilityRate() const {
    const WeaponInfo* weapon = CurWeaponData();
    return weapon ? weapon->Mobility : 0.0f;
}

void BaseChar::SetWeapon(const std::string& weaponID, bool isInit) {
    (void)isInit;
    MainFireData.Set(weaponID);
}

// ---- identity ----

std::string BaseChar::CharID() const { return charStatData_ ? charStatData_->ID : std::string(); }

// A character without a stat block counts as an enemy.
bool BaseChar::IsEnemy() const { return !charStatData_ || charStatData_->IsMob; }

// ---- set-up tail and the frame ----

void BaseChar::ResetChar() {
    SetTarget(nullptr);
    StopMove();
    // Puts the last attack at time zero, so once the clock has passed one interval the first
    // attack need not wait.
    StartAtk = 0.0f;
    IsDash = false;
    IsAIMoving = false;
}

void BaseChar::SetColor(const engine::Color& color) {
    engine::Skeleton* skeleton = Skeleton();
    if (!skeleton) return;
    // Only the tint is written; alpha stays as it is, so a fade in progress is not undone.
    skeleton->color.r = color.r;
    skeleton->color.g = color.g;
    skeleton->color.b = color.b;
}
