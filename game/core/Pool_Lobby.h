#pragma once
// Pool_Lobby: the persistent holder of the lobby's object pool. The holder and its pool are one
// object, made by the lobby's set-up; the pool clearing of a scene switch destroys both,
// and the next visit makes a fresh holder. Its template (world/PoolTemplates.h) sets the
// pool's entries.

#include "core/DontDestroy.h"
#include "engine/object/Ref.h"
#include "world/ObjectPool.h"

class Pool_Lobby final : public DontDestroy<Pool_Lobby> {
public:
    // set on the template
    engine::Ref<ObjectPool> Pool;

protected:
    // fills the pool as soon as the holder exists
    void OnAwake() override;
};
