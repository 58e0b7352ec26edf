/*
 * Plays a named effect inside a pooled holder. Create takes a holder, Set hangs a pooled copy of
 * the template under it and collects the copy's particle systems and sorting groups, and Play
 * starts a timer that ends in Remove. SetSpeed and SetSortingOrder reach only what Set collected,
 * so they must follow it. Update then moves and turns the holder while a target or direction
 * function is set.
 */
#include "world/PlayEffect.h"

#include "core/ExtensionGeometry.h"
#include "core/ExtensionObjects.h"
#include "engine/object/GameObject.h"
#include "engine/object/LayerMask.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "ui/EffectUtil.h"
#include "world/ObjectPool.h"
#include "world/SortingLayerUtil.h"

eFireBone PlayEffect::FollowFireBone() const { return Util ? Util->FollowFireBone : eFireBone::None; }

namespace {

// a holder from the pool filled with the named effect, not yet playing
PlayEffect* Filled(const std::string& effectName, engine::Transform* parent) {
    if (effectName.empty()) return nullptr;
    auto* holder = ObjectPool::Spawn<PlayEffect>(parent, false);
    // Set comes before either Play, because Play(bool) waits for the PlayTime that Set reads from
    // the copy.
    if (holder) holder->Set(effectName);
    return holder;
}

}  // namespace

PlayEffect* PlayEffect::Create(const std::string& effectName, engine::Transform* parent, bool loop) {
    PlayEffect* holder = Filled(effectName, parent);
    if (holder) holder->Play(loop);
    return holder;
}

PlayEffect* PlayEffect::Create(const std::string& effectName, float playTime, engine::Transform* parent) {
    PlayEffect* holder = Filled(effectName, parent);
    if (holder) holder->Play(playTime);
    return holder;
}

void PlayEffect::Set(const std::string& effectName) {
    // a holder filled again gives its copy back, or it would carry it into the pool and out again
    if (Eff) ObjectPool::Despawn(Eff.get());
    Eff = ObjectPool::SpawnOriginal(effectName, transform());
    // Cleared before the copy is checked, so an unknown name does not keep the settings, time or
    // particles of the previous effect.
    Util = nullptr;
    PlayTime = kDefaultPlayTime;
    Particles.clear();
    if (Eff) {
        Util = Eff->GetComponent<EffectUtil>();
        if (Util) PlayTime = Util->PlayTime;
        static std::vector<engine::ParticleSystem*> found;  // reused: holders fill on every shot
        Eff->GetComponentsInChildren(found, false);
        for (engine::ParticleSystem* particles : found) Particles.emplace_back(particles);
    }
    // InitSG and SetLayer search below the holder, so both run after the copy is attached.
    InitSG();
    Follow = nullptr;
    CalDir = nullptr;
    SetLayer("Default");
}

void PlayEffect::Play(bool loop) {
    if (!loop) Play(PlayTime);
}

void PlayEffect::Play(float playTime) { StartCoroutine(_Remove(playTime)); }

engine::Routine PlayEffect::_Remove(float playTime) {
    co_await engine::WaitForSeconds{playTime};
    Remove();
}

void PlayEffect::Remove() {
    if (Eff) ObjectPool::Despawn(Eff.get());
    // Forgotten here so that the next Set does not give the same copy back a second time.
    Eff = nullptr;
    ObjectPool::Despawn(transform());
}

PlayEffect& PlayEffect::SetPos(const engine::Vector3& pos) {
    transform()->SetLocalPosition(pos);
    return *this;
}

PlayEffect& PlayEffect::SetScale(float scale) {
    transform()->SetLocalScale({scale, scale, scale});
    return *this;
}

PlayEffect& PlayEffect::SetDir(const engine::Vector3& dir) {
    Extension::SetFlipLook(transform(), dir);
    return *this;
}

PlayEffect& PlayEffect::SetSpeed(float speed) {
    for (const engine::Ref<engine::ParticleSystem>& particles : Particles) {
        if (particles) particles->SetSimulationSpeed(speed);
    }
    return *this;
}

PlayEffect& PlayEffect::SetSortingOrder(int sortingOrder) {
    // Hit passes its order plus 100, for example, and the effect lands at plus 101.
    if (SG) SG->SetSortingOrder(sortingOrder + 1);
    for (const engine::Ref<engine::SortingGroup>& group : ChildSGList) {
        if (group) group->SetSortingOrder(sortingOrder + 1);
    }
    return *this;
}

PlayEffect& PlayEffect::SetFollow(engine::Transform* follow, DirFunc calDir) {
    Follow = follow;
    CalDir = std::move(calDir);
    return *this;
}

PlayEffect& PlayEffect::SetLayer(const std::string& layerName) {
    Extension::SetChildLayer(transform(), engine::LayerMask::NameToLayer(layerName));
    return *this;
}

void PlayEffect::InitSG() {
    ChildSGList.clear();
    static std::vector<engine::SortingGroup*> groups;  // reused, as the particle list of Set
    GetComponentsInChildren(groups, false);
    // The search also finds the holder's own group; left in, the list would not be empty for an
    // effect without groups and the holder's group would be switched off.
    std::erase(groups, SG.get());
    if (groups.empty()) {
        if (SG) {
            SG->SetEnabled(true);
            SG->SetSortingLayerID(SortingLayerUtil::OBJECT_ID());
        }
        HasChildSG = false;
        return;
    }
    if (SG) SG->SetEnabled(false);
    HasChildSG = true;
    for (engine::SortingGroup* group : groups) {
        // With three groups, two of them on the object layer, the list holds two and the third
        // keeps its order. HasChildSG is true even when the list stays empty.
        if (group->sortingLayerID() == SortingLayerUtil::OBJECT_ID()) ChildSGList.emplace_back(group);
    }
}

void PlayEffect::Update() {
    // A world position, written every frame, so it overrides SetPos while a target is set.
    if (Follow) transform()->SetPosition(Follow->position());
    // Called every frame, so whatever the function captures must stay valid until Set replaces it.
    if (CalDir) SetDir(CalDir());
}

void PlayEffect::RegisterTemplate() {
    engine::Resources::RegisterTemplate("PlayEffect", [](engine::GameObject& root) {
        auto* holder = root.AddComponent<PlayEffect>();
        holder->SG = root.AddComponent<engine::SortingGroup>();
    });
}
