#pragma once
// Pool_World: the persistent holder of the stage's object pool. The holder and its pool are one
// object, made by the stage's set-up; the pool clearing of a scene switch destroys both,
// and the next visit makes a fresh holder. Its template (world/PoolTemplates.h) sets the
// pool's entries.

#include "core/DontDestroy.h"
#include "engine/object/Ref.h"
#include "world/ObjectPool.h"

class Pool_World final : public DontDestroy<Pool_World> {
public:
    // set on the template
    engine::Ref<ObjectPool> Pool;

protected:
    // fills the pool as soon as the holder exists
    void OnAwake() override;
};
