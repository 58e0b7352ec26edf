#pragma once
// BulletRemover: a growing circle that wipes out the shots of the other sides it touches
// (a skill's shockwave, a boss's death, a barrier going down). It grows from scale 1 to its
// size over its duration, eased by its curve, fades out over the last 28 % of it, and goes
// back to the pool when it has grown. The pool template is "BulletRemover": a trigger of
// radius 0.5 (so a size is the circle's diameter) and the ring picture of the "Effect"
// collection. A removed shot neither explodes nor fires its follow-up.

#include <cstdint>

#include "core/ProjectLayers.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/TriggerListener.h"

namespace engine {
class CollectionSprite;
}
class BaseChar;
class Bullet;

class BulletRemover final : public engine::Behaviour, public engine::TriggerListener {
public:
    // the ease of the growth: normalised time -> normalised growth
    engine::AnimationCurve Curve;
    engine::Ref<engine::CollectionSprite> Sprite;
    // the side whose shots it spares
    int OwnerTeamID = 0;

    // a remover at the owner's centre for the owner's side (nothing without an owner)
    static void Create(BaseChar* owner, float size, float duration);
    // a remover at pos for teamID, under the object manager's node
    static void Create(const engine::Vector3& pos, int teamID, float size, float duration);

    // starts its growth
    void Set(int teamID, float size, float duration);
    // removes b when it belongs to another side; nothing for none or a shot without a shooter
    void RemoveBullet(Bullet* b);

    // shots only: the trigger world seeks no pairs of the remover with anything else
    std::uint32_t TriggerLayers() const override { return ProjectLayers::kShotLayers; }
    bool AcceptsTrigger(const engine::Collider& other) const override;
    void OnTriggerEnter(engine::Collider* other) override;

    static void RegisterTemplate();
};
