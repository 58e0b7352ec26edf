#pragma once
// PlayLine: a monster's aim-warning line, pooled under the object manager. It starts at its
// owner's first shoot point and runs along the owner's aim (every frame when LookUpdate) up to
// MaxDistance, stopping at the first collider of CheckLayerMask on its way. It goes back to the
// pool after its duration, whether its owner still lives or not; an owner no longer valid
// gives it no direction (a line of length 0).

#include "engine/base/Vector3.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "world/SimplePoolObj.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine
class BaseChar;

class PlayLine final : public SimplePoolObj {
public:
    engine::Ref<engine::LineRenderer> Line;
    engine::PoolRef<BaseChar> Owner;
    engine::Ref<engine::Transform> Follow;
    float MaxDistance = 0.0f;
    bool LookUpdate = false;
    engine::Vector3 Dir;
    int CheckLayerMask = 0;

    // a pooled line shown for duration seconds; none without a pool
    static PlayLine* Create(BaseChar* owner, float maxDistance, float duration, bool lookUpdate, int layerMask);

    void Init(BaseChar* owner, float maxDistance, bool lookUpdate, int layerMask);
    // (re)starts the timed removal
    void Play(float duration);
    void UpdatePosition();
    // the line's length as last drawn
    float Length() const;

    // the pool template "PlayLine"; also the attack steps' line maker
    static void RegisterTemplate();

protected:
    void Update() override;

private:
    engine::Routine _Remove(float duration);
    engine::Coroutine removal_;
};
