#pragma once
// Parachute: the canopy over a character dropping into the stage. It hangs just behind its
// owner (one sorting order below), follows it every frame and, on End, folds away ("end")
// and goes back to the pool. The owner is held by its pool life: a parachute whose owner has
// gone back to its pool folds away by itself instead of hanging in the air.
// The pool template is "Parachute"; its rig is "Parachute_SkeletonData".

#include "engine/object/Behaviour.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class SkeletonAnimation;
class SortingGroup;
class Transform;
}  // namespace engine
class BaseChar;

class Parachute final : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> Anim;
    engine::Ref<engine::SortingGroup> SG;
    engine::Transform* Trans = nullptr;
    engine::PoolRef<BaseChar> Owner;

    // A parachute over owner under the object manager's node; none for no owner or without
    // a pool.
    static Parachute* Create(BaseChar* owner);
    // the parachute of that owner under the object manager's node; none when it has none
    static Parachute* Find(const BaseChar* owner);
    void Set(BaseChar* owner);
    // the fold, then back to the pool; a second call does nothing
    void End();
    bool IsEnding() const { return ending_; }

    // the pool template "Parachute"
    static void RegisterTemplate();

protected:
    void Update() override;

private:
    engine::Routine _End();

    bool ending_ = false;
};
