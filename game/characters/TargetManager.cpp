/*
 * Keeps one entry per added marker, tying a target to its dialog and its ground ring. Add fills an
 * entry and starts both parts; Del starts their exit and drops the entry at once, leaving the ring
 * to finish its fade and return itself to the pool.
 */
#include "characters/TargetManager.h"

#include <algorithm>

#include "characters/TargetGround.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "world/BaseObject.h"

TargetManager::Hooks& TargetManager::GetHooks() {
    static Hooks hooks;
    return hooks;
}

void TargetManager::ResetHooks() { GetHooks() = Hooks{}; }

void TargetManager::TargetData::Spawn(const engine::Vector3& offset) {
    BaseObject* target = Target.get();
    if (!target) return;
    // The dialog is kept so that Despawn can hand the same one back to its hook.
    if (const auto& spawn = GetHooks().SpawnDialog) Dialog = spawn(*target, kSpawnTime, offset);
    if (TargetGround* ground = Ground.get()) ground->Spawn(target, kSpawnTime);
}

void TargetManager::TargetData::Despawn() {
    if (engine::Component* dialog = Dialog.get()) {
        if (const auto& despawn = GetHooks().DespawnDialog) despawn(*dialog, kDespawnTime);
    }
    if (TargetGround* ground = Ground.get()) ground->Despawn(kDespawnTime);
}

void TargetManager::Add(BaseObject* target, const engine::Vector3& offset) {
    if (!target) return;
    TargetData data;
    data.Target = target;
    data.Ground = TargetGround::Create();
    data.Spawn(offset);
    Datas.push_back(std::move(data));
}

void TargetManager::Del(BaseObject* target) {
    const auto found = std::find_if(Datas.begin(), Datas.end(),
                                    [target](const TargetData& data) { return target && data.Target.get() == target; });
    if (found == Datas.end()) return;
    // Must come before the erase, which destroys the references Despawn works through.
    found->Despawn();
    Datas.erase(found);
}

void TargetManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Prefab/TargetManager",
                                        [](engine::GameObject& root) { root.AddComponent<TargetManager>(); });
}
