/*
 * Gives a standing object its look, its capsule and its place in the drawing order, and runs its
 * reactions. Contacts trigger the "action" clip, alpha mode fades the sprite through coroutines,
 * and damage lowers HP until a last coroutine plays the break clip and removes the object. Each
 * reaction copes with an item that has only a sprite or only a rig.
 */
#include "world/BgItemObject.h"

#include <algorithm>

#include "core/ExtensionSkeleton.h"
#include "core/UtilColor.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "world/EffectCtrl.h"
#include "world/GameUtil.h"
#include "world/Projectile.h"
#include "characters/BaseChar.h"
#include "world/SortingLayerUtil.h"

namespace {

// Seconds for a full fade, whatever the distance between the two alphas.
constexpr float kFadeTime = 0.2f;
constexpr float kHalfAlpha = 0.5f;

}  // namespace

void BgItemObject::Init(const MapItemInfo* data, const engine::Vector2& pos) {
    BgItem::Init(data, pos);
    // Follows the base Init because the order is computed from the world position, which is known
    // only once the item has been placed.
    SetSorting(SortingLayerUtil::OBJECT_ID(), GameUtil::CalSortingOrder(Trans->position()));
    HP = -1;
    MaxHP = -1;
    const float height = data ? data->Height : 0.0f;
    // Both points are measured from the ground point: a Height of 2.4 puts the centre at 1.2 and
    // the top at 2.4.
    LocalCenter = {0.0f, height * 0.5f, 0.0f};
    LocalTop = {0.0f, height, 0.0f};
}

void BgItemObject::LoadData(const MapItemInfo* data) {
    // Loading a row again must not leave the earlier rig standing beside the new look.
    ClearAttach();
    if (data) {
        if (Sprite) Sprite->gameObject()->SetActive(data->MapItemType == eMapItemType::Sprite);
        if (data->MapItemType == eMapItemType::Anim) {
            SetAnim(data);
        } else if (data->MapItemType == eMapItemType::Sprite) {
            SetSprite(data);
        }
    }
    Data = data;
    UpdateArea();
}

void BgItemObject::UpdateArea() {
    BgItem::UpdateArea();
    auto* capsule = gameObject()->GetComponent<engine::CapsuleCollider>();
    if (!Data || !capsule) return;
    const engine::Vector2 size = Data->ColInfo;
    // Both sizes must be above zero: x becomes the radius and y the height. Otherwise the capsule
    // is turned off, so a reused object does not block with its previous shape.
    if (size.x > 0.0f && size.y > 0.0f) {
        capsule->SetOffset(Data->ColCenter);
        capsule->SetRadius(size.x);
        capsule->SetHeight(size.y);
        capsule->SetDirection(Data->ColDir());
        capsule->SetEnabled(true);
    } else {
        capsule->SetEnabled(false);
    }
}

void BgItemObject::Interactive() {
    if (Anim) Extension::PlayOnce(Anim.get(), "action", 1, 0.1f, 0.0f);
}

bool BgItemObject::AcceptsTrigger(const engine::Collider& other) const {
    return other.gameObject()->CompareTag("char") || other.gameObject()->CompareTag("main");
}

void BgItemObject::OnTriggerEnter(engine::Collider* other) {
    (void)other;
    Interactive();
}

// ---- alpha mode

void BgItemObject::StartAlphaMode() {
    if (IsAlphaMode) return;
    IsAlphaMode = true;
    // Stops a fade back to opaque that is still running; otherwise it would go on writing its own
    // alpha against the new fade.
    StopAllCoroutines();
    StartCoroutine(_Fade(kHalfAlpha));
    StartCoroutine(_EndCheck());
}

void BgItemObject::EndAlphaMode() {
    if (!IsAlphaMode) return;
    IsAlphaMode = false;
    StartCoroutine(_Fade(1.0f));
}

// From the sprite's alpha as it stands: a fade that takes over from another one goes on
// from where that one left the sprite, so repeated calls hold the object near half alpha.
engine::Routine BgItemObject::_Fade(float to) {
    const float from = Sprite ? Sprite->color().a : 1.0f;
    // The time step is added after the wait, so it is that of the new frame. Going from 1 to 0.5,
    // the alpha is 0.75 at t = 0.1, and the first pass at t = 0 changes nothing.
    for (float t = 0.0f;; t += engine::Time::deltaTime()) {
        if (t > kFadeTime) {
            Util::SetAlpha(Sprite.get(), to);
            co_return;
        }
        Util::SetAlpha(Sprite.get(), from + (to - from) * engine::Mathf::Clamp01(t / kFadeTime));
        co_await engine::NextFrame{};
    }
}

engine::Routine BgItemObject::_EndCheck() {
    co_await engine::NextFrame{};
    // Clearing the flag here lets the next StartAlphaMode call begin again, which is how repeated
    // calls prolong the mode.
    EndAlphaMode();
}

// ---- damage

bool BgItemObject::OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) {
    (void)attacker;
    (void)grenade;
    // Also refuses hits after HP has reached 0, so OnDie is not started a second time while the
    // break clip plays.
    if (HP <= 0) return false;
    // The unclamped rest decides on death, while HP stops at 0: 10 HP less 15 damage leaves -5,
    // stored as 0. The damage effect below still receives the full 15.
    const int left = HP - damage;
    HP = std::max(0, left);
    if (left <= 0) {
        OnDie();
    } else if (Sprite) {
        Sprite->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    }
    EffectCtrl::Damage(this, damage, MaxHP, crit);
    return true;
}

void BgItemObject::OnDamage(Projectile* projectile, int damage, bool crit) {
    BaseObject* attacker = projectile ? projectile->Owner() : nullptr;
    const bool applied = OnDamage(attacker, damage, crit, projectile && projectile->IsGrenade());
    // A refused hit is not reported, so the shot is told nothing when the object has no hit
    // points.
    if (projectile && applied) projectile->Hit(this);
}

void BgItemObject::OnDie() { StartCoroutine(_Die()); }

engine::Routine BgItemObject::_Die() {
    // Without a usable rig or clip there is nothing to wait for, and the object is removed right
    // away.
    if (Anim && Anim->valid()) {
        const engine::AnimationState::Entry entry = Anim->state().SetAnimation(0, "action_start", false);
        if (entry && entry->animation()) {
            const float length = entry->animation()->duration();
            // also when the clip is replaced or its rig goes first: the object leaves all the same
            co_await engine::WaitUntil{[this, entry, length] {
                return entry->trackTime >= length || !Anim || Anim->state().GetCurrent(0) != entry.get();
            }};
        }
    }
    // Must come after the wait, since Remove destroys the rig that plays the clip.
    Remove();
}

void BgItemObject::StartDelayColor(float delay, const engine::Color& c) {
    (void)delay;
    if (Sprite) Sprite->SetColor(c);
}
