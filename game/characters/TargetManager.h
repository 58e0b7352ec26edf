#pragma once
// TargetManager: the markers of the player's targets (a scene singleton made on first use from
// "Prefab/TargetManager"): for each targeted object a marker dialog bobbing above it and a ring
// on the ground under it. Adding a target twice makes two markers; removing one takes the
// first marker of that object, which goes in 0.7 s.

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"

class BaseObject;
class TargetGround;

class TargetManager final : public Singleton<TargetManager> {
public:
    static constexpr float kSpawnTime = 0.3f;
    static constexpr float kDespawnTime = 0.7f;

    // The marker dialog above a target (TargetDialog::Create and its Spawn with the duration
    // and offset), and its Despawn. Unset: the ground ring alone marks the target.
    struct Hooks {
        std::function<engine::Component*(BaseObject& target, float duration, const engine::Vector3& offset)> SpawnDialog;
        std::function<void(engine::Component& dialog, float duration)> DespawnDialog;
    };
    static Hooks& GetHooks();
    static void ResetHooks();

    class TargetData {
    public:
        engine::PoolRef<BaseObject> Target;
        engine::Ref<engine::Component> Dialog;
        engine::Ref<TargetGround> Ground;

        void Spawn(const engine::Vector3& offset);
        void Despawn();
    };

    std::vector<TargetData> Datas;

    void Add(BaseObject* target, const engine::Vector3& offset);
    void Del(BaseObject* target);

    // the template "Prefab/TargetManager"
    static void RegisterTemplate();
};
