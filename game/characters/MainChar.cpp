/*
 * Builds the player's character from a code-made template and runs it through a stage: equipment,
 * damage, targeting, footsteps and the parachute drop. Create gives a bare object; SetByData must
 * follow, because it looks up the character row, connects the run's events and only then arms the
 * character. The weapon in hand sets IsGun and IsPistol, and those two flags choose the clips for
 * aiming, running, attacking and dying. Screens, chat and dialogs are reached through
 * MainCharHooks, where each entry is tested before the call. Timed work such as the blink and the
 * fall runs as coroutines that share fields with the frame update.
 */
#include "characters/MainChar.h"

#include <algorithm>

#include "characters/MainCharHooks.h"
#include "characters/TargetRange.h"
#include "core/ProjectLayers.h"
#include "core/UtilScreen.h"
#include "data/CHAR_INFO.h"
#include "data/COMMON_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SKILL_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/BuffInfo.h"
#include "data/records/CharSubInfo.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "core/STRING.h"
#include "profile/USER.h"
#include "profile/UserInventory.h"
#include "ui/UIItemBuff.h"
#include "world/BulletCollider.h"
#include "world/CameraEffector.h"
#include "world/DropItemBoxData.h"
#include "world/GameUtil.h"
#include "world/PlayData.h"
#include "world/PlayDataHooks.h"
#include "world/Projectile.h"

namespace {

using engine::Vector3;

const char* const kTemplate = "MainChar";

}  // namespace

// ---- template ----

void MainChar::RegisterTemplate() {
    // Create calls this each time, so a template already registered ends it here.
    if (engine::Resources::HasTemplate(kTemplate)) return;
    // the outline the defence buff draws round the picture
    if (!engine::Shader::Find("MainChar/Outline")) {
        std::vector<engine::Shader::Property> properties = engine::Shader::StandardProperties();
        properties.push_back({"_OutlineWidth", engine::ShaderPropertyType::Float, 0.0f, engine::Color::white()});
        engine::Shader::Register("MainChar/Outline", engine::ShaderEffect::Normal, std::move(properties));
    }
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        root.SetTag("main");
        root.SetLayer(ProjectLayers::kMainCharLayer);
        root.AddComponent<engine::SortingGroup>();
        root.AddComponent<BulletCollider>();
        // the camera films the two skeletons (layer "MainChar") round the character's middle
        engine::GameObject* cam = engine::GameObject::Create("Cam");
        cam->transform()->SetParent(root.transform(), false);
        // Half the filmed height less 0.4, with an orthographic size of the same half, puts the
        // view's lower edge 0.4 below the root whatever kRTWorldSize is. Img below repeats x and y
        // so the picture lies exactly over what was filmed; change both together.
        cam->transform()->SetLocalPosition({0.0f, kRTWorldSize * 0.5f - 0.4f, -10.0f});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(kRTWorldSize * 0.5f);
        camera->SetCullingMask(1 << ProjectLayers::kMainCharLayer);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // Alpha 0 leaves the ground round the character transparent in the picture.
        camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        camera->SetDepth(-10.0f);
        // the picture of the render texture, where the camera looks
        engine::GameObject* img = engine::GameObject::Create("Img");
        img->transform()->SetParent(root.transform(), false);
        img->transform()->SetLocalPosition({0.0f, kRTWorldSize * 0.5f - 0.4f, 0.0f});
        auto* picture = img->AddComponent<engine::SpriteRenderer>();
        // the laser sight: a thin line from the muzzle, fading out
        engine::GameObject* laser = engine::GameObject::Create("Laser");
        laser->transform()->SetParent(root.transform(), false);
        auto* line = laser->AddComponent<engine::LineRenderer>();
        line->SetStartWidth(0.015f);
        line->SetEndWidth(0.01f);
        line->SetSortingOrder(2);
        // the night's pool of light round the character, warm with a faint glow of its own
        engine::GameObject* lamp = engine::GameObject::Create("Light");
        lamp->transform()->SetParent(root.transform(), false);
        lamp->transform()->SetLocalPosition({0.0f, 0.8f, 0.0f});
        auto* light = lamp->AddComponent<engine::PointLight>();
        light->SetColor(engine::Color(0.12f, 0.1f, 0.07f, 1.0f));
        light->SetEnabled(false);
        // Added last, when the camera, picture, laser and light it is given already exist.
        MainChar* c = root.AddComponent<MainChar>();
        c->PointLight = light;
        c->Cam = camera;
        c->Img = picture;
        c->Laser = line;
        c->ShaderDef = engine::Shader::Default();
        c->ShaderOutline = engine::Shader::Find("MainChar/Outline");
    });
}

MainChar* MainChar::Create(engine::Transform* parent) {
    // Must come before the Load, which finds the template by the name registered here.
    RegisterTemplate();
    return engine::Instantiate<MainChar>(engine::Resources::Load<engine::Template>(kTemplate), parent);
}

// ---- set-up ----

void MainChar::SetByData(const UserChar& data) {
    // InitChar reads UserCharData for the skin and CharData for the stats, so both are set before
    // any other set-up. A missing row is logged and set-up goes on with CharData and SkillData
    // null, which is why later code tests them.
    UserCharData = data;
    CharData = CHAR_INFO::Get(data.CharID);
    if (!CharData) {
        engine::Log::Once(engine::LogLevel::Error, "MainChar:" + data.CharID,
                          "MainChar: no character row for '" + data.CharID + "'; set up without stats");
    }
    SkillData = CharData ? SKILL_INFO::Get(CharData->SkillID()) : nullptr;
    // the magazine count the start ammunition reads comes from this character
    InstallHooks();
    BaseChar::SetByData();
    EnableHelmet(false);
    UpdateSkin();
    // The weapon comes from the run's state in PlayData, not from the UserChar passed in.
    const std::string weaponID = PlayData::Inst()->MainCharData.WeaponID();
    SetWeapon(weaponID, true);
    const WeaponInfo* weapon = MainFireData.Data();
    // Without a weapon row the first value is 0, while the magazines still come from MaxMagAmmo().
    SetAmmo(weapon ? WEAPON_INFO::GetStartAmmo(*weapon) : 0, MaxMagAmmo());
    CurSubMagAmmo = MaxSubMagAmmo();
    UpdateWeaponMastery();
    UpdateTargetRange();
    // The clip depends on IsGun and IsPistol, so it is started after the weapon has been set.
    Play(AnimClip_Aim(), AnimTrackAim(), true);
}

// Assumes a gun in hand until a weapon is set, so ByHand gives gun clips from the start.
void MainChar::Init() {
    BaseChar::Init();
    CurWeaponType = eItemType::Weapon;
    IsGun = true;
    IsPistol = false;
    EnabledBarrier = false;
}

// Fills the stats, side weapons, skin and pet before handing over to BaseChar::InitChar. Without a
// character row the stats are explicitly emptied, so a reused object does not keep those of its
// last life.
void MainChar::InitChar() {
    if (CharData) {
        SetCharStatData(::CharStatData(*CharData));
        SetCharSubData(CHAR_INFO::GetSub(CharData));
    } else {
        SetCharStatData(std::nullopt);
        SetCharSubData(nullptr);
    }
    MainFireData.SetSoundCount(2);
    GrenadeFireData.Set(COMMON_INFO::GetValue<std::string>("PROJECTILE_GRENADE"));
    SubFireData.Set(CharData ? CharData->SubWeaponID() : std::string());
    if (const WeaponInfo* sub = SubFireData.Data(); sub && !WEAPON_INFO::IsMelee(*sub)) SubFireData.SetSoundCount(2);
    // Cleared first: the lookups below assign only when something is equipped, and an old skin or
    // pet would otherwise stay.
    SkinData = nullptr;
    PetData = nullptr;
    if (const UserItem* skin = USER::GetCharItem(UserCharData.CharID, eItemType::Skin)) SkinData = ITEM_INFO::Get(skin->Id);
    // The skin is looked up under this character's id, the pet under "ALL", so one equipped pet
    // serves whichever character is played.
    if (const UserItem* pet = USER::Inventory().GetEquiped(eItemType::Pet, "ALL")) PetData = ITEM_INFO::Get(pet->Id);
    const WeaponInfo* grenade = GrenadeFireData.Data();
    // The start count adds three sources: a grenade row giving 2, a character row giving 3 and
    // options giving 1 make 6. A missing row counts as 0.
    SetCurGrenade((grenade ? grenade->StartAmmo() : 0) + (CharData ? CharData->MaxGrenade() : 0) +
                  GetValue<int>(eOptionType::MaxGrenade, true, true, true, true, true, true));
    InitRT();
    if (const auto& pick = MainCharHooks::Get().CreatePickCollider) pick(*this);
    BaseChar::InitChar();
    UpdateHP(false);
}

void MainChar::LoadCollider() {
    BaseChar::LoadCollider();
    engine::CapsuleCollider* capsule = CharCollider.get();
    if (!capsule) return;
    // Trims the capsule at the bottom alone. With offset y 0.5 and height 1.0 it spans 0 to 1.0;
    // offset 0.55 and height 0.9 make it 0.1 to 1.0, so the top stays where it was.
    capsule->SetOffset({capsule->offset().x, capsule->offset().y + 0.05f});
    capsule->SetHeight(capsule->height() - 0.1f);
}

void MainChar::LoadEvent() {
    BaseChar::LoadEvent();
    // Ties the grenade's release to the "throw" event of the animation, so it leaves the hand when
    // the clip says so.
    EventDic["throw"] = [this] { FireGrenade(); };
}

void MainChar::LoadDialog() {
    if (const auto& load = MainCharHooks::Get().LoadDialog) load(*this);
    // Created only while there is none, so a repeated call keeps the ring; DestoryAttached clears
    // the reference, and the next call makes a new one.
    if (!targetRange_) targetRange_ = TargetRange::Create(Trans);
}

void MainChar::DestoryAttached() {
    if (const auto& release = MainCharHooks::Get().ReleaseDialog) release(*this);
    if (TargetRange* range = targetRange_.get()) range->Remove();
    targetRange_ = nullptr;
}

void MainChar::Remove() {
    BaseChar::Remove();
    // the base destroys the body's rig; the head goes with it
    if (AnimHead) engine::Destroy(AnimHead->gameObject());
    // Cleared so that a second Remove does not destroy the same head again.
    AnimHead = nullptr;
    ResetRT();
}

// Connects the run's events to this character. Each listener is removed by owner before it is
// added, so running this again for a new life leaves one of each; a doubled MainCharOption
// listener would count an option of 10 as 20.
void MainChar::InstallHooks() {
    const engine::PoolRef<MainChar> self(this);
    PlayDataHooks::MainCharOption.RemoveOwner(this);
    PlayDataHooks::MainCharOption.Add(this, [this](eOptionType type, std::optional<float>& total) {
        // Adds to what earlier listeners gave instead of replacing it: a total of 5 and an own
        // value of 3 give 8, and an empty total counts as 0.
        total = total.value_or(0.0f) + GetValue<float>(type, true, true, true, true, true, true);
    });
    // the run levelled up: the character takes the level, its health display follows (not
    // filled) and the level-up sound plays; the dialog over it is the dialogs' own listener
    PlayDataHooks::LevelUp.RemoveOwner(this);
    PlayDataHooks::LevelUp.Add(this, [this](int, int newLevel) {
        SetLevel(newLevel);
        SetHP(MaxHP, false);
        SOUND_INFO::Play("LVUP_SOUND", 1.0f);
    });
    // a raised Health or Range stat shows at once: health grows (not filled), the ring redraws
    PlayDataHooks::StatLevelChanged.RemoveOwner(this);
    PlayDataHooks::StatLevelChanged.Add(this, [this](eOptionType type) {
        if (type == eOptionType::Health) UpdateHP(false);
        if (type == eOptionType::Range) UpdateTargetRange();
    });
    // a job chosen in the run: its options and job skill apply at once (the control window's
    // job button, a later listener, reads the job skill from here)
    PlayDataHooks::JobUpgraded.RemoveOwner(this);
    PlayDataHooks::JobUpgraded.Add(this, [this](const std::string&) { UpdateJob(); });
    // This and the next are single slots, not listener lists: the character set up last answers.
    // They hold a pooled reference, tested on use, in place of a raw pointer.
    UIPopupItemBoxHooks::MainChar = [self]() -> IItemBoxPlayer* { return self.get(); };
    WEAPON_INFO::MainCharMaxMagazine = [self]() -> std::optional<int> {
        // An empty answer says there is no character, which differs from a magazine count of 0.
        if (!self) return std::nullopt;
        return self->GetMaxMagazine();
    };
}

// ---- identity ----

std::string MainChar::CharId() const { return CharData ? CharData->CharID() : std::string(); }

std::string MainChar::CharName() const { return CharData ? STRING::Get(CharData->Name()) : std::string(); }

Vector3 MainChar::Position() const { return Trans->position(); }

// ---- clips of the weapon in hand ----

namespace {

// IsGun wins over IsPistol; with both false the weapon counts as a blade. Whoever changes the
// weapon must keep both flags in step.
eAnimClipType ByHand(const MainChar& c, eAnimClipType gun, eAnimClipType pistol, eAnimClipType sword) {
    if (c.IsGun) return gun;
    return c.IsPistol ? pistol : sword;
}

}  // namespace

eAnimClipType MainChar::AnimClip_Aim() const {
    return ByHand(*this, eAnimClipType::Gun_Aim, eAnimClipType::Pistol_Aim, eAnimClipType::Swd_Aim);
}
eAnimClipType MainChar::AnimClip_Run() const {
    return ByHand(*this, eAnimClipType::Gun_Run, eAnimClipType::Pistol_Run, eAnimClipType::Swd_Run);
}
eAnimClipType MainChar::AnimClip_Walk() const {
    return ByHand(*this, eAnimClipType::Gun_Walk, eAnimClipType::Pistol_Walk, eAnimClipType::Swd_Walk);
}
eAnimClipType MainChar::AnimClip_Idle() const {
    return ByHand(*this, eAnimClipType::Gun_Idle, eAnimClipType::Pistol_Idle, eAnimClipType::Swd_Idle);
}
eAnimClipType MainChar::AnimClip_Atk() const {
    return ByHand(*this, eAnimClipType::Gun_Shoot, eAnimClipType::Pistol_Shoot, eAnimClipType::Swd_Atk);
}
eAnimClipType MainChar::AnimClip_Dmg01() const {
    return ByHand(*this, eAnimClipType::Gun_Dmg01, eAnimClipType::Pistol_Dmg01, eAnimClipType::Swd_Dmg01);
}
eAnimClipType MainChar::AnimClip_Dmg02() const {
    return ByHand(*this, eAnimClipType::Gun_Dmg02, eAnimClipType::Pistol_Dmg02, eAnimClipType::Swd_Dmg02);
}
eAnimClipType MainChar::AnimClip_Die01() const {
    return ByHand(*this, eAnimClipType::Gun_Die01, eAnimClipType::Pistol_Die01, eAnimClipType::Swd_Die01);
}
eAnimClipType MainChar::AnimClip_Die02() const {
    return ByHand(*this, eAnimClipType::Gun_Die02, eAnimClipType::Pistol_Die02, eAnimClipType::Swd_Die02);
}
eAnimClipType MainChar::AnimClip_Die03() const {
    return ByHand(*this, eAnimClipType::Gun_Die03, eAnimClipType::Pistol_Die03, eAnimClipType::Swd_Die03);
}
eAnimClipType MainChar::AnimClip_Reload() const {
    // A blade has no reload clip and gives None, though AnimClip_ReloadEnd still has one for it.
    return ByHand(*this, eAnimClipType::Gun_Reload, eAnimClipType::Pistol_Reload, eAnimClipType::None);
}
eAnimClipType MainChar::AnimClip_ReloadEnd() const {
    return ByHand(*this, eAnimClipType::Gun_ReloadEnd, eAnimClipType::Pistol_ReloadEnd, eAnimClipType::Swd_ReloadEnd);
}

// ---- damage, death, kills ----

void MainChar::ChatAdd(eLiveCondition condition, std::vector<std::string> values) const {
    if (const auto& add = MainCharHooks::Get().ChatAdd) add(condition, values);
}

bool MainChar::OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) {
    // Read before the base takes the damage, because the chat gets both rates: a hit that takes 30
    // from 80 of 100 sends 0.5, then 0.8.
    const float before = HPRate();
    // A hit the base refuses ends here, with no shake, no blink and no failed request.
    if (!BaseChar::OnDamage(attacker, damage, crit, grenade)) return false;
    CameraEffector::Play(eCameraEffectType::Shake, 3.0f, 0.1f);
    if (IsLive()) {
        SetInvincible(COMMON_INFO::GetValue<float>("INVINCIBLE_TIME"));
        ChatAdd(eLiveCondition::HP, {engine::FormatValue(HPRate()), engine::FormatValue(before)});
    }
    // Outside the IsLive test, so a deadly hit also counts as damage and fails the no-damage
    // request.
    ChatAdd(eLiveCondition::Damaged, {"1"});
    if (const auto& fail = MainCharHooks::Get().ChatFailRequest) fail(eRequestType::NoDamage);
    return true;
}

void MainChar::SetInvincible(float duration) {
    // Kept as a point in time, not a remainder: 2 seconds started at time 10 end at 12.
    InvincibleTime = engine::Time::time() + duration;
    StartCoroutine(_Invincible());
}

engine::Routine MainChar::_Invincible() {
    bool hidden = true;
    while (true) {
        // read afresh each phase: a later start extends every running blink
        if (InvincibleTime <= engine::Time::time()) {
            // The last phase may have been a hidden one, so full alpha is restored before leaving.
            // The end is tested between phases, so the blink can outlast it by up to one phase.
            SetAlpha(1.0f);
            co_return;
        }
        SetAlpha(hidden ? 0.0f : 1.0f);
        co_await engine::WaitForSeconds{hidden ? kBlinkHidden : kBlinkShown};
        hidden = !hidden;
    }
}

void MainChar::Revival() {
    UpdateHP(true);
    // A revival has its own constant; the INVINCIBLE_TIME row is for hits.
    SetInvincible(kRevivalInvincibleTime);
    StopMove();
    Play(AnimClip_Aim(), AnimTrackAim(), true);
}

void MainChar::OnChangedHP() {
    BaseChar::OnChangedHP();
    if (const auto& bar = MainCharHooks::Get().UpdateHPBar) bar(*this);
}

void MainChar::OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) {
    BaseChar::OnDie(attacker, crit, grenade, delay);
    StartCoroutine(_GameOver(delay));
}

engine::Routine MainChar::_GameOver(float delay) {
    // A delay of 0 or less skips the wait. The same delay went to BaseChar::OnDie.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    if (const auto& over = MainCharHooks::Get().GameOver) over(*this);
}

void MainChar::OnKilled(BaseObject* dead) {
    BaseChar::OnKilled(dead);
    // The job point goes to the type of the weapon in hand when the kill is reported, or to None
    // without a weapon row.
    const WeaponInfo* weapon = CurWeaponData();
    PlayData::Inst()->AddJobPoint(weapon ? weapon->WeaponType : eWeaponType::None, 1);
}

void MainChar::OnAttackExplosion(Projectile* projectile, int killCount) {
    // Other projectiles and blasts without a kill are ignored. A grenade that kills 3 sends the
    // chat "1" and "3" and raises the request by 3.
    if (killCount <= 0 || !projectile || !projectile->IsGrenade()) return;
    engine::Log::Debug("OnAttackExplosion: " + std::to_string(killCount));
    ChatAdd(eLiveCondition::GrenadeKill, {"1", std::to_string(killCount)});
    if (const auto& count = MainCharHooks::Get().ChatCountUpRequest) count(eRequestType::GrenadeKill, "0", killCount);
}

void MainChar::AddBuff(const BuffData& buff) {
    BaseChar::AddBuff(buff);
    if (!buff.Data) return;
    // A set hook replaces the built-in icon, so the buff is not shown twice.
    if (const auto& show = MainCharHooks::Get().ShowBuff) {
        show(buff.Data->BuffIcon(), buff.Duration);
    } else {
        UIItemBuff::Create(buff.Data->BuffIcon(), buff.Duration);
    }
}

void MainChar::SetTarget(BaseObject* target) {
    // Taken before the base overwrites Target. The old target is told first, then the new one;
    // setting the same target again tells neither but still refreshes the laser.
    BaseObject* old = Target.get();
    BaseChar::SetTarget(target);
    if (old != target) {
        if (old) old->OffTarget();
        if (target) target->OnTarget();
    }
    UpdateLaserColor();
}

void MainChar::Look(const Vector3& dir) {
    // With a target the aim belongs to it, and the direction asked for is ignored.
    if (Target.get()) return;
    // A turn uses up the whole call: facing left with dir (1, 0), this call flips and the next one
    // with that direction sets the aim. An x of 0 keeps the facing.
    if (dir.x != 0.0f && IsFlip() != (dir.x > 0.0f)) {
        SetFlip(dir.x > 0.0f);
        return;
    }
    // A direction of almost no length has no usable normal, so it becomes zero.
    SetAim(dir.magnitude() <= 0.00001f ? Vector3::zero() : dir.normalized());
}

// ---- equipment found in a stage ----

void MainChar::SetItem(const DropItemBoxData& data) {
    switch (ITEM_INFO::GetItemType(data.ItemID)) {
        case eItemType::Body: SetBody(data.ItemID); break;
        case eItemType::Helmet: SetHelmet(data.ItemID); break;
        case eItemType::Weapon:
            SetWeapon(data.ItemID, false);
            // the weapon brings the rounds stored in its box
            SetAmmo(data.Ammo, data.Mag);
            break;
        default: break;
    }
    // Runs for each kind of item, since both results are worked out from the equipment now worn.
    UpdateWeaponMastery();
    UpdateTargetRange();
}

std::string MainChar::GetItemID(eItemType itemType) const {
    switch (itemType) {
        case eItemType::Body: return BodyData ? BodyData->ItemID() : std::string();
        case eItemType::Helmet: return HelmetData ? HelmetData->ItemID() : std::string();
        case eItemType::Weapon: {
            const WeaponInfo* weapon = CurWeaponData();
            return weapon ? weapon->ItemID() : std::string();
        }
        default: return {};
    }
}

void MainChar::SetBody(const std::string& id) {
    const ItemInfo* row = ITEM_INFO::Get(id);
    // A row without a picture is refused as well, and the body worn so far stays.
    if (!row || row->Resource().empty()) return;
    BodyData = row;
    UpdateSkin();
}

void MainChar::SetHelmet(const std::string& id) {
    // Stored before the skin test, so GetItemID reports the helmet even while a skin hides it.
    HelmetData = ITEM_INFO::Get(id);
    // a worn skin brings its own helmet: the found one is kept, not drawn
    if (UseSkin() || !HelmetData) return;
    EnableHelmet(true);
    SetItemSprite(id);
}

// ---- frame ----

void MainChar::OnUpdate() {
    BaseChar::OnUpdate();
    if (Locked) return;
    // While a target is valid the character faces its attack direction, also when walking away
    // from it.
    if (IsValidTarget()) UpdateMoveFlip(AtkDir.x, false);
    UpdateWink();
    UpdateMoveFootSound();
    UpdateLaserLine();
}

void MainChar::UpdateMoveFootSound() {
    const float now = engine::Time::time();
    if (!IsValid() || !IsMoving || MoveFootTime > now) return;
    SOUND_INFO::Play("CHAR_FOOT_1", Trans->position(), 1.0f);
    // Two steps to one run cycle: a clip of 0.6 seconds sounds every 0.3.
    MoveFootTime = now + GetClipLength(AnimClip_Run()) * 0.5f;
}

void MainChar::SetShadowHeight(float height) {
    if (Shadow* shadow = GetShadow()) shadow->Height = height;
}

// Drops the character in from above the view onto the place where it stands. IsSpawning stays true
// from here until the landing clip has ended.
engine::Routine MainChar::_MoveFall() {
    IsSpawning = true;
    const Vector3 to = Trans->position();
    const float h = Util::GetCameraBounds(engine::Camera::main(), 1.1f, 1.1f).extents.y;
    // The start lies 0 to 6 units to the right and 1.2 half-heights of the enlarged view up: with
    // a half-height of 5, that is 6 above the landing point.
    const Vector3 from(to.x + engine::Random::Range(0.0f, 6.0f), to.y + h * 2.0f * 0.6f, to.z);
    SetPos(to);
    // The draw order is taken at the landing point and put back after the move up, so the
    // character is sorted by where it will land and not by its height in the air.
    const int order = SortingOrder();
    Trans->SetPosition(from);
    SetSortingOrder(order);
    MainCharHooks& hooks = MainCharHooks::Get();
    parachute_ = hooks.CreateParachute ? hooks.CreateParachute(*this) : nullptr;
    PlayForce(eAnimClipType::Fall_Loop, 0, true);
    const float shadowStart = engine::Random::Range(4.0f, 6.0f);
    SetShadowHeight(shadowStart);
    // The start is never left of the landing point, so this gives false.
    SetFlip((to - from).x > 0.0f);
    float elapsed = 0.0f;
    while (elapsed <= kFallTime) {
        const float t = std::clamp(elapsed / kFallTime, 0.0f, 1.0f);
        Trans->SetPosition(from + (to - from) * t);
        // The shadow's height shrinks with the way left: from 5, it is 2.5 halfway down.
        SetShadowHeight(shadowStart * (1.0f - t));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // the last frame of the flight stops a frame's step short: land on the start point
    Trans->SetPosition(to);
    SetShadowHeight(0.0f);
    PlayOnce(eAnimClipType::Fall_End, 0, 0.1f, 0.0f);
    if (parachute_ && hooks.EndParachute) hooks.EndParachute(parachute_);
    parachute_ = nullptr;
    const float landing = GetClipLength(eAnimClipType::Fall_End);
    // A missing landing clip has length 0 and skips the wait.
    if (landing > 0.0f) co_await engine::WaitForSeconds{landing};
    StopMove();
    IsSpawning = false;
}
