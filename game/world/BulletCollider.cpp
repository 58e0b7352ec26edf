/*
 * Turns a shot's contact with a battle character into damage. Contacts come in through
 * OnTriggerEnter or OnTrigger and meet in Trigger, which drops shots of the own side or without a
 * shooter. A plain shot then makes one attempt through Enter, while an explosive one gathers
 * victims and calls OnEnter on each victim's own receiver. Enter asks OnDamage for a roll and
 * sends the result through EventDamage. Blast lists form a static stack indexed by depth_, so a
 * nested blast must end before the outer one, which the scope of BlastVictims ensures.
 */
#include "world/BulletCollider.h"

#include <algorithm>

#include "characters/BaseChar.h"
#include "characters/MainChar.h"
#include "core/ProjectLayers.h"
#include "core/UtilRandom.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"
#include "world/Projectile.h"
#include "world/ShotHooks.h"

namespace {

bool IsBulletTag(const engine::GameObject& go) { return go.CompareTag("bullet") || go.CompareTag("bullet_child"); }

}  // namespace

// Contacts are ignored until an owner is set here.
void BulletCollider::Init(EventDamageDelegate eventDamage, BaseObject* owner) {
    EventDamage = std::move(eventDamage);
    Owner = owner;
}

BaseChar* BulletCollider::OwnerChar() const { return CharOf(Owner.get()); }

BaseChar* BulletCollider::CharOf(BaseObject* owner) const {
    if (owner == nullptr) return nullptr;
    // An owner that is no battle character is remembered too, with a null castChar_, so its failed
    // cast is not repeated either.
    if (castFor_.get() != owner) {
        castFor_ = owner;
        castChar_ = dynamic_cast<BaseChar*>(owner);
    }
    return castChar_;
}

std::uint32_t BulletCollider::TriggerLayers() const {
    const BaseObject* owner = Owner.get();
    return owner ? ProjectLayers::EnemyShotLayers(owner->TeamID()) : ProjectLayers::kShotLayers;
}

// Shots are on their own layers; the tags are read only for objects of those layers.
bool BulletCollider::AcceptsTrigger(const engine::Collider& other) const {
    const engine::GameObject& go = *other.gameObject();
    return ProjectLayers::IsShotLayer(go.layer()) && IsBulletTag(go);
}

void BulletCollider::OnTriggerEnter(engine::Collider* other) {
    BaseObject* self = Owner.get();
    if (self == nullptr || other == nullptr) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("bullet")) {
        Trigger(ObjectPool::ComponentOf<Projectile>(go->transform()), self);
    } else if (go->CompareTag("bullet_child")) {
        // a shot's part hangs under the shot (a pooled copy), and holds no shot of its own
        engine::Transform* shot = go->transform()->parent();
        // The direct parent is asked first; the search up through its ancestors runs only when
        // that finds no shot.
        Projectile* projectile = shot ? ObjectPool::ComponentOf<Projectile>(shot) : nullptr;
        if (shot && !projectile) projectile = shot->GetComponentInParent<Projectile>(true);
        Trigger(projectile, self);
    }
}

void BulletCollider::OnTrigger(Projectile* p) { Trigger(p, Owner.get()); }

void BulletCollider::Trigger(Projectile* p, BaseObject* self) {
    if (p == nullptr || self == nullptr) return;
    const BaseChar* shooter = p->Owner();
    if (shooter == nullptr || shooter->TeamID() == self->TeamID()) return;
    if (!p->IsExplosion()) {
        Enter(p, self);
        return;
    }
    BlastVictims victims(p);
    // The touched character belongs to the blast even when the search around the shot did not
    // return it.
    victims.Add(OwnerChar());
    bool hit = false;
    const int kills = victims.Resolve(p, hit);
    // Asked for again, because the damage callbacks have run since the first look and the shot may
    // have lost its shooter.
    BaseChar* owner = p->Owner();
    if (kills > 0 && owner) owner->OnAttackExplosion(p, kills);
    // A blast that hurt no one shows no effect, fires nothing further and leaves the shot flying.
    // Otherwise the effect and the follow-up come before Remove, as both still use the shot.
    if (hit) {
        p->PlayExplosionEff();
        ObjectManager::FireProjectile(p, p->ExAddFireData.get());
        if (!p->Piercing()) p->Remove();
    }
}

bool BulletCollider::OnEnter(Projectile* p) {
    BaseObject* self = Owner.get();
    if (p == nullptr || self == nullptr) return false;
    const BaseChar* shooter = p->Owner();
    if (shooter == nullptr || shooter->TeamID() == self->TeamID()) return false;
    return Enter(p, self);
}

bool BulletCollider::Enter(Projectile* p, BaseObject* self) {
    // A shot that already counts this owner as damaged makes no second attempt on it.
    if (p->IsDamaged(self)) return false;
    if (!self->CompareTag("char") && !self->CompareTag("main") && !self->CompareTag("barrier")) return false;
    const std::optional<Result> r = OnDamage(p, CharOf(self));
    if (!r) return false;
    Damage(p, r->Damage, r->Crit);
    return true;
}

std::optional<BulletCollider::Result> BulletCollider::OnDamage(Projectile* p, BaseChar* c) const {
    if (c == nullptr || !c->IsLive()) return std::nullopt;
    // Dash and barrier count for a main character only, invincibility for everyone. The barrier
    // flag is a member of MainChar, hence the cast.
    if (c->IsMain()) {
        if (c->IsDash) return std::nullopt;
        const auto* player = dynamic_cast<const MainChar*>(c);
        if (player && player->EnabledBarrier) return std::nullopt;
    }
    if (c->IsInvincible()) return std::nullopt;
    return CalDamage(c, p);
}

// Here owner is the character being hit: its position goes into the shot's damage and its defense
// into the final number.
BulletCollider::Result BulletCollider::CalDamage(BaseChar* owner, Projectile* p) const {
    Result result;
    result.Crit = Util::Rand(p->CritChance, 1.0f);
    const int base = p->GetDamage(owner->Trans->position());
    result.Damage = GameUtil::CalDamage(base, result.Crit, p->CritDamage, owner->GetDefense());
    return result;
}

// ---- blasts ----

std::deque<BulletCollider::BlastVictims::Lists>& BulletCollider::BlastVictims::Levels() {
    static std::deque<Lists> levels;
    return levels;
}

BulletCollider::BlastVictims::BlastVictims(Projectile* p)
    : lists_([] () -> Lists& {
          std::deque<Lists>& levels = Levels();
          // Adds a level the first time blasts nest this deep. The very first blast finds no
          // levels at depth 0, adds one, takes index 0 and leaves depth_ at 1 for a blast nested
          // in it.
          if (static_cast<int>(levels.size()) <= depth_) levels.emplace_back();
          return levels[static_cast<std::size_t>(depth_++)];
      }()) {
    lists_.found.clear();
    lists_.victims.clear();
    if (const auto& find = ShotHooks::Get().FindAround) find(p->Trans->position(), p->ExploRange(), lists_.found);
    // Turned into handles at once, before any damage can give a character back to the pool.
    for (BaseChar* c : lists_.found) lists_.victims.emplace_back(c);
}

BulletCollider::BlastVictims::~BlastVictims() {
    // Clearing keeps the vectors' capacity for the next blast on this level.
    lists_.found.clear();
    lists_.victims.clear();
    --depth_;
}

void BulletCollider::BlastVictims::Add(BaseChar* c) {
    if (c == nullptr) return;
    const bool present =
        std::any_of(lists_.victims.begin(), lists_.victims.end(), [c](const auto& v) { return v == c; });
    if (!present) lists_.victims.emplace_back(c);
}

// hit is set here but not cleared, so the caller has to start it at false.
int BulletCollider::BlastVictims::Resolve(Projectile* p, bool& hit) {
    int kills = 0;
    for (const engine::PoolRef<BaseChar>& victim : lists_.victims) {
        BaseChar* c = victim.get();
        if (c == nullptr) continue;
        BulletCollider* receiver = c->Comp_BulletCollider.get();
        if (receiver == nullptr || !receiver->OnEnter(p)) continue;
        hit = true;
        // Reached only after an accepted hit, and OnDamage refuses the dead, so a character that
        // was dead before is not counted as a kill.
        if (!c->IsLive()) ++kills;
    }
    return kills;
}
