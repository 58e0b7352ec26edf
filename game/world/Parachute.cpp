/*
 * Spawns a pooled canopy, moves it with its owner and returns it to the pool after the fold.
 * Create places the copy and hands it to Set, which must run at each reuse because the copy keeps
 * the state of its last use. From then on Update follows the owner until End, called from outside
 * or by Update itself, starts the _End coroutine.
 */
#include "world/Parachute.h"

#include <vector>

#include "characters/BaseChar.h"
#include "core/ExtensionSkeleton.h"
#include "data/SOUND_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"
#include "world/SortingLayerUtil.h"

namespace {

constexpr const char* kRig = "Parachute_SkeletonData";

}  // namespace

Parachute* Parachute::Create(BaseChar* owner) {
    if (!owner) return nullptr;
    auto* chute = ObjectPool::Spawn<Parachute>(owner->Trans->position(), ObjectManager::Node(), false);
    if (chute) chute->Set(owner);
    return chute;
}

Parachute* Parachute::Find(const BaseChar* owner) {
    engine::Transform* node = ObjectManager::Node();
    if (!owner || !node) return nullptr;
    for (int i = 0; i < node->childCount(); ++i) {
        auto* chute = node->GetChild(i)->GetComponent<Parachute>();
        // A folding canopy is passed over, so its owner can already be given a new one.
        if (chute && !chute->ending_ && chute->Owner.get() == owner) return chute;
    }
    return nullptr;
}

void Parachute::Set(BaseChar* owner) {
    Trans = transform();
    Owner = owner;
    ending_ = false;
    if (!SG) SG = gameObject()->GetComponent<engine::SortingGroup>();
    // the rig is loaded with the first drop-in and kept by the pooled copy
    if (!Anim) Anim = GameUtil::LoadAnim(kRig, "", Trans, engine::Vector3::zero(), 1.0f, engine::Vector3::zero());
    if (engine::SortingGroup* sg = SG.get()) sg->SetSortingOrder(owner->SortingOrder() - 1);
    Trans->SetPosition(owner->Trans->position());
    const float scale = owner->Scale();
    Trans->SetLocalScale({scale, scale, scale});
    if (engine::SkeletonAnimation* anim = Anim.get()) Extension::Play(anim, "idle", 0, true);
    SOUND_INFO::Play("PARACHUTE_SOUND", Trans, 1.0f);
}

void Parachute::Update() {
    // Trans is null until the first Set, so a copy that was never set up does nothing.
    if (ending_ || !Trans) return;
    if (BaseChar* owner = Owner.get()) {
        Trans->SetPosition(owner->Trans->position());
    } else {
        End();
    }
}

void Parachute::End() {
    if (ending_) return;
    // Set before the coroutine starts: Update stops following at once and a second End cannot
    // start another fold.
    ending_ = true;
    StartCoroutine(_End());
}

engine::Routine Parachute::_End() {
    engine::SkeletonAnimation* anim = Anim.get();
    float wait = 0.0f;
    // Without a valid "end" clip the wait stays 0 and no fold is played.
    if (anim && Extension::IsValidClip(anim, "end")) {
        Extension::PlayOnce(anim, "end", 0, 0.0f, 0.0f);
        wait = Extension::GetLength(anim, "end");
    }
    co_await engine::WaitForSeconds{wait};
    // The idle copy should hold no character; ending_ stays true until the next Set clears it.
    Owner = nullptr;
    ObjectPool::Despawn(transform());
}

void Parachute::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Parachute", [](engine::GameObject& root) {
        root.AddComponent<engine::SortingGroup>()->SetSortingLayerName(SortingLayerUtil::OBJECT());
        root.AddComponent<Parachute>();
    });
}
