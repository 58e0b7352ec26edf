#pragma once
// BarrierChar: the dome a skill puts on the ground for the player. While the player's centre
// stands within kProtectRadius of the dome's centre, hits on the player are ignored
// (MainChar::EnabledBarrier); when the dome goes it clears the other side's bullets around
// it. It is built on the enemy character for its set-up from a monster row, but it has no
// rig, shadow or decision loop, cannot be targeted and carries no projectile receiver (its
// template has none), so nothing can hit it. It lasts until whoever placed it removes it.
//
// Its trigger (tag-"main" colliders only) sees the player come and go; the protection is
// measured at every physics step while the player is inside.

#include <cstdint>
#include <string_view>

#include "characters/EnemyChar.h"
#include "characters/MainChar.h"
#include "core/ProjectLayers.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/physics/TriggerListener.h"


class BarrierChar : public EnemyChar, public engine::TriggerListener {
public:
    // the player's centre protected within this distance of the dome's centre
    static constexpr float kProtectRadius = 0.8f;
    // the trigger round the dome, wider than the protection
    static constexpr float kTriggerRadius = 1.2f;
    // the bullets cleared when it goes: the remover's size and time
    static constexpr float kRemoverSize = 2.0f;
    static constexpr float kRemoverTime = 0.125f;
    static constexpr std::string_view kEffect = "BUFF_BARRIER";
    static constexpr std::string_view kLoopSound = "S_SKILL_20004";

    // the player while inside the trigger, else none
    MainChar* MainCharInst() const { return mainChar_.get(); }
    PlayEffect* Effect() const { return effect_.get(); }
    engine::AudioSource* LoopSound() const { return loopSound_.get(); }

    // ---- EnemyChar / BaseChar ----
    using EnemyChar::LoadAnim;
    using EnemyChar::SetColor;
    int TeamID() const override { return 1; }
    bool IsTargetable() const override { return false; }
    // bullets cleared, dome and sound gone, the player unprotected, then the character's removal
    void Remove() override;
    void SetSortingOrder(int order) override;
    void StopAll() override {}
    void LoadAnim() override {}
    void SetTarget(BaseObject* target) override { (void)target; }
    void OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) override;
    void Look(const engine::Vector3& dir) override { (void)dir; }
    bool IsEnemy() const override { return false; }
    void InitChar() override;
    // The template's trigger is its only collider: a second collider on the object would
    // report its own enters and exits to the trigger handlers.
    void LoadCollider() override {}
    void LoadShadow() override {}
    void UpdateAtkDir() override {}
    void OnUpdate() override {}
    void OnCameraIn() override {}
    void SetColor(const engine::Color& color) override { (void)color; }
    void FindTarget() override {}
    void UpdateState() override {}

    // ---- trigger (the player character, tag "main") ----
    std::uint32_t TriggerLayers() const override { return 1u << ProjectLayers::kMainCharLayer; }
    bool AcceptsTrigger(const engine::Collider& other) const override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void ReleaseMainChar();

    engine::PoolRef<MainChar> mainChar_;
    engine::Ref<PlayEffect> effect_;
    engine::Ref<engine::AudioSource> loopSound_;
};
