/*
 * Puts up the dome, switches the player's protection and takes the dome down again. mainChar_
 * links these steps: entering the trigger stores the player, each stay writes the flag from the
 * measured distance, and exit or removal clears both. Effect and sound are made only when missing,
 * so a repeated set-up adds no second ones.
 */
#include "characters/BarrierChar.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "profile/SoundManager.h"
#include "world/BulletRemover.h"
#include "world/PlayEffect.h"

void BarrierChar::InitChar() {
    EnemyChar::InitChar();
    if (auto* trigger = gameObject()->GetComponent<engine::CircleCollider>()) {
        trigger->SetOffset({LocalCenter.x, LocalCenter.y});
    }
    if (!effect_) {
        // the dome's picture stands round the barrier's middle, not its foot
        if (PlayEffect* effect = PlayEffect::Create(std::string(kEffect), Trans, true)) effect_ = &effect->SetPos(LocalCenter);
    }
    if (!loopSound_) {
        if (SoundManager* sound = SoundManager::Inst()) loopSound_ = sound->PlayLoopSound(std::string(kLoopSound), Trans, 0.0f);
    }
}

// The guard keeps a second call from clearing bullets again. The player is released here because
// the dome can go while the player is still inside.
void BarrierChar::Remove() {
    if (Removed) return;
    BulletRemover::Create(Center(), TeamID(), kRemoverSize, kRemoverTime);
    if (PlayEffect* effect = effect_.get()) effect->Remove();
    effect_ = nullptr;
    if (engine::AudioSource* source = loopSound_.get()) engine::Object::Destroy(source->gameObject());
    loopSound_ = nullptr;
    ReleaseMainChar();
    EnemyChar::Remove();
}

void BarrierChar::SetSortingOrder(int order) { EnemyChar::SetSortingOrder(order + 1000); }

void BarrierChar::OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) {
    (void)attacker;
    (void)crit;
    (void)grenade;
    (void)delay;
    Remove();
}

bool BarrierChar::AcceptsTrigger(const engine::Collider& other) const { return other.gameObject()->CompareTag("main"); }

void BarrierChar::OnTriggerEnter(engine::Collider* other) {
    // The first player stored is kept until released.
    if (mainChar_) return;
    mainChar_ = other->gameObject()->GetComponent<MainChar>();
}

void BarrierChar::OnTriggerStay(engine::Collider* other) {
    (void)other;
    MainChar* main = mainChar_.get();
    if (!main) return;
    // At exactly 0.8 the player is protected; at 1.0, though still in the trigger, the flag goes
    // off.
    main->EnabledBarrier = engine::Vector3::Distance(main->Center(), Center()) <= kProtectRadius;
}

void BarrierChar::OnTriggerExit(engine::Collider* other) {
    (void)other;
    ReleaseMainChar();
}

void BarrierChar::ReleaseMainChar() {
    if (MainChar* main = mainChar_.get()) main->EnabledBarrier = false;
    mainChar_ = nullptr;
}
