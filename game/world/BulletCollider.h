#pragma once
// BulletCollider: the projectile receiver on a battle character's trigger collider. When a
// projectile's trigger meets it ("bullet" on the projectile itself, "bullet_child" on a
// part of it), the receiver filters by side, gathers a blast's victims, rolls the critical
// hit, works out the damage and hands it to its character through EventDamage. The
// character's damage operation then tells the projectile that it hit (Projectile::Hit).
//
// Callers may rely on:
// - Friendly fire never happens: a projectile of the receiver's own side, or one without a
//   shooter (a removed shot seen by a later contact of the same step), is ignored.
// - A character that is dead, dashing (on the player's side), invincible, or the player
//   character behind its barrier takes nothing, and the projectile flies on.
// - The victims of a blast are held by pool handles while the blast is resolved, so a
//   character given back to the pool (and reused) during the blast is not hit again.
// - Every accepted hit takes at least 1.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "core/ProjectLayers.h"
#include "engine/object/Behaviour.h"
#include "engine/object/PoolRef.h"
#include "engine/physics/TriggerListener.h"

class BaseChar;
class BaseObject;
class Projectile;

class BulletCollider : public engine::Behaviour, public engine::TriggerListener {
public:
    using EventDamageDelegate = std::function<void(Projectile* projectile, int damage, bool crit)>;

    // the outcome of one damage roll
    struct Result {
        int Damage = 1;
        bool Crit = false;
    };

    // where accepted damage is sent (the character's OnDamage for projectiles)
    EventDamageDelegate EventDamage;
    // the character that carries the receiver
    engine::PoolRef<BaseObject> Owner;

    bool Valid() const { return static_cast<bool>(Owner); }
    // the owner as a battle character; none when it is none or not one
    BaseChar* OwnerChar() const;
    void Init(EventDamageDelegate eventDamage, BaseObject* owner);

    // passes one resolved hit on to the owner's callback (nothing without one)
    void Damage(Projectile* projectile, int damage, bool crit) const {
        if (EventDamage) EventDamage(projectile, damage, crit);
    }

    // contact with one projectile: its blast, or one damage attempt on this character
    void OnTrigger(Projectile* p);
    // one damage attempt on this receiver's character; true when damage was sent
    bool OnEnter(Projectile* p);
    // the protective filters, then the damage roll; none when c takes no damage
    std::optional<Result> OnDamage(Projectile* p, BaseChar* c) const;
    // the critical roll and the damage number
    Result CalDamage(BaseChar* owner, Projectile* p) const;

    // The characters of any side around a projectile's blast (ShotHooks::FindAround),
    // held by pool handles until the blast is resolved. Blasts may nest (a blast's victim
    // may end another shot); each level has lists of its own, reused from blast to blast.
    class BlastVictims {
    public:
        explicit BlastVictims(Projectile* p);
        ~BlastVictims();
        BlastVictims(const BlastVictims&) = delete;
        BlastVictims& operator=(const BlastVictims&) = delete;

        // adds c when it is not among them
        void Add(BaseChar* c);
        // One damage attempt of p on each victim still in the life it was found in, in
        // order; the number of them no longer alive afterwards. hit: whether any took damage.
        int Resolve(Projectile* p, bool& hit);

    private:
        struct Lists {
            std::vector<BaseChar*> found;
            std::vector<engine::PoolRef<BaseChar>> victims;
        };
        static std::deque<Lists>& Levels();  // a deque: an outer level keeps its place
        static inline int depth_ = 0;
        Lists& lists_;
    };

    // the other side's shots only: the trigger world then seeks no pairs of this object with
    // other characters or with its own side's shots (both shot layers until it has an owner)
    std::uint32_t TriggerLayers() const override;
    bool AcceptsTrigger(const engine::Collider& other) const override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    // OnTrigger with the owner already looked up
    void Trigger(Projectile* p, BaseObject* self);
    // OnEnter past its checks of the shot's side against self, the owner
    bool Enter(Projectile* p, BaseObject* self);
    // OwnerChar of the owner already looked up
    BaseChar* CharOf(BaseObject* owner) const;

    // the owner last looked up as a battle character, so a contact casts once per owner
    mutable engine::PoolRef<BaseObject> castFor_;
    mutable BaseChar* castChar_ = nullptr;
};
