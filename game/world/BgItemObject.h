#pragma once
// BgItemObject: a standing map object (tree, rock, crate, tent) drawn among the characters
// at the sorting order of its ground point. A character walking into it makes an animated
// object play its "action" clip over its idle. It can be made half transparent for a while
// (alpha mode), and takes damage only when it has hit points (HP above 0), which the map
// never gives it: map objects stand for the whole stage.
//
// Template: as BgItem, plus a CapsuleCollider on the root, which the row shapes (off when the
// row's ColInfo has no size).

#include <cstdint>

#include "core/ProjectLayers.h"
#include "engine/base/Color.h"
#include "engine/physics/TriggerListener.h"
#include "engine/runtime/Routine.h"
#include "world/BgItem.h"

class Projectile;

class BgItemObject final : public BgItem, public engine::TriggerListener {
public:
    bool IsAlphaMode = false;
    // 0 or less: the object takes no damage
    int HP = -1;
    int MaxHP = -1;

    float Height() const override { return Data ? Data->Height : 0.0f; }

    using BgItem::Init;
    void Init(const MapItemInfo* data, const engine::Vector2& pos) override;
    void LoadData(const MapItemInfo* data) override;
    void UpdateArea() override;

    // an animated object plays "action" once on track 1 over its idle
    void Interactive();

    // Half transparent while called every frame: fades to half alpha in 0.2 s, and back to
    // opaque in 0.2 s one frame after the calls stop.
    void StartAlphaMode();
    void EndAlphaMode();

    // damage: none without hit points; at 0 the object plays its break clip and leaves
    bool OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) override;
    // the bullet receiver's form: the shot's owner is the attacker; a hit that took is told
    // to the shot
    void OnDamage(Projectile* projectile, int damage, bool crit);
    void OnDie();
    // tints the sprite at once (the delay is not used)
    void StartDelayColor(float delay, const engine::Color& c);

    // contacts with characters ("char") and the player character ("main"); shots are never either
    std::uint32_t TriggerLayers() const override { return ~ProjectLayers::kShotLayers; }
    bool AcceptsTrigger(const engine::Collider& other) const override;
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void OnEnable() override { PlayRand(); }

private:
    engine::Routine _Fade(float to);
    engine::Routine _EndCheck();
    engine::Routine _Die();
};
