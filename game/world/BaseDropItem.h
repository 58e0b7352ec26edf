#pragma once
// BaseDropItem: the base of every drop placed in the world (coins, item boxes), and the
// drop factory the monster drop rules make them through.
//
// A drop comes out of the pool inactive. PlayDrop flies it from where it fell to its landing
// point along an upward arc (|to - from| x 0.3 s) with a ground shadow that shrinks while the
// drop is high; the flight waits until the drop's look is ready (CompletedSprite). The
// trigger stays off during the flight and is switched on by OnDrop at the landing, so a drop
// that lands under the player is picked up at the next physics step.

#include <cstdint>
#include <functional>
#include <string>

#include "core/EnumUtil.h"
#include "core/ProjectLayers.h"
#include "engine/base/Bounds.h"
#include "engine/base/Vector3.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/physics/TriggerListener.h"
#include "world/BaseObject.h"

namespace engine {
class BoxCollider;
}
class Shadow;

ONAIR_ENUM(eDropItemType, Gold = 0, Dia, item_kit_hp, item_kit_vest, item_kit_shield, item_box)

class BaseDropItem : public BaseObject, public engine::TriggerListener {
public:
    // the flight's seconds per unit of distance
    static constexpr float kFlightTimePerUnit = 0.3f;

    engine::Ref<engine::BoxCollider> MyCollider;
    engine::PoolRef<Shadow> MyShadow;
    engine::Vector3 DropPos;
    eDropItemType DropItemType = eDropItemType::Gold;
    float Width = 1.0f;
    bool CompletedSprite = false;

    void Init() override;
    // The trigger covers bounds (in the drop's local space) at that scale; the look is ready.
    void UpdateCollider(const engine::Bounds& bounds, float scale);
    void LoadShadow(bool enable, float scale);
    // Stops every routine of the drop, shows it (at alpha 0 until its look is ready) and
    // starts the flight.
    virtual void PlayDrop(const engine::Vector3& from, const engine::Vector3& to);
    // the landing: the trigger goes on
    virtual void OnDrop();
    virtual void SetAlpha(float a) { (void)a; }
    // the shadow back to its pool, then the drop
    void Remove() override;

    // the point of the landing arc at t (0 to 1): a cubic curve bulging upwards by p / 3 of
    // the horizontal distance at each control point
    static engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t, float p);

    // only the player's pick-up trigger reaches a drop
    std::uint32_t TriggerLayers() const override { return 1u << ProjectLayers::kMainCharLayer; }
    bool AcceptsTrigger(const engine::Collider& other) const override;

protected:
    void OnAwake() override;
    void SetColliderEnabled(bool enabled);
    // the shadow under the drop at the ground point, its size shrinking with height
    void PlaceShadow(const engine::Vector3& ground, float height);

private:
    engine::Routine _PlayDrop(engine::Vector3 from, engine::Vector3 to);
};

// How the drop rules make their drops: the coin and item-box kinds install their Create here.
// Unset, or a pool without a template, gives null and the rule drops nothing of that kind.
struct DropFactory {
    // a coin worth that amount, taken from the pool, inactive until it is played
    std::function<BaseDropItem*(int amount)> CreateGold;
    // a box holding one item of an id the item table has, taken from the pool, inactive
    std::function<BaseDropItem*(const std::string& itemID)> CreateItemBox;

    static DropFactory& Get();
    // both kinds unset (tests, and the world's teardown)
    static void Reset();
};
