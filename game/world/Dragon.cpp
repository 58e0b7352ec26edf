/*
 * Takes a dragon from the pool, dresses it and flies it along a path. Create calls Set, which
 * loads the rig if needed, picks the skin and starts a looping animation; Play then turns the
 * dragon and starts the coroutine that moves it. Turning needs the rig, so Set has to come before
 * Play. Without a valid rig the skin, animation and turning are skipped, but the flight still
 * runs.
 */
#include "world/Dragon.h"

#include <cmath>

#include "core/ExtensionSkeleton.h"
#include "core/UtilRandom.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "world/FlyOverPath.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"
#include "world/SortingLayerUtil.h"

namespace {

constexpr const char* kRig = "Dragon_SkeletonData";
constexpr float kTiny = 0.00001f;

}  // namespace

Dragon* Dragon::Create(const std::string& skinName) {
    auto* dragon = ObjectPool::Spawn<Dragon>(ObjectManager::Node(), false);
    if (dragon) dragon->Set(skinName);
    return dragon;
}

void Dragon::OnAwake() {
    BaseObject::OnAwake();
    if (!SG) SG = gameObject()->GetComponent<engine::SortingGroup>();
}

void Dragon::Set(const std::string& skinName) {
    Init();
    // the rig is loaded with the first flight and kept by the pooled copy
    if (!Anim) Anim = GameUtil::LoadAnim(kRig, "", transform(), engine::Vector3::zero(), 1.0f, engine::Vector3::zero());
    SetSorting(SortingLayerUtil::ObjectOver_ID(), 0);
    engine::SkeletonAnimation* anim = Anim.get();
    if (!anim || !anim->valid()) return;
    // A skin the rig lacks changes nothing, so a pooled dragon keeps the one from its last flight.
    if (Extension::HasSkin(&anim->skeleton(), skinName)) {
        anim->skeleton().SetSkin(skinName);
        // Changing the skin alone can leave the old skin's attachments in the slots; the setup
        // pose puts in the new ones.
        anim->skeleton().SetSlotsToSetupPose();
        anim->RefreshMesh();
    }
    Extension::Play(anim, Util::Rand(1, 2) ? "fly_loop" : "fly_action", 0, true);
}

void Dragon::Play(const engine::Vector3& from, const engine::Vector3& to, float duration,
                  std::function<void()> callback) {
    // faces its way: a flight shorter than kTiny counts as not to the right
    const engine::Vector3 d = to - from;
    const float length = d.magnitude();
    // The length is tested first so that a flight of no length never divides by zero. From (0, 0)
    // to (3, 4) the length is 5 and the ratio 0.6, so it turns right; a flight straight up gives 0
    // and faces left.
    SetFlip(length >= kTiny && d.x / length > 0.0f);
    StartCoroutine(FlyOverPath(this, from, to, duration, nullptr, std::move(callback)));
}

void Dragon::SetFlip(bool flip) {
    engine::SkeletonAnimation* anim = Anim.get();
    if (!anim || !anim->valid()) return;
    // our rigs face right: flipped, the dragon faces right (its way when it flies right)
    const float x = std::abs(anim->skeleton().scaleX);
    // The sign is put on the absolute value, so repeated calls don't toggle the facing and the
    // scale keeps its size.
    anim->skeleton().scaleX = flip ? x : -x;
    anim->RefreshMesh();
}

void Dragon::SetSortingLayer(int layer) {
    if (engine::SortingGroup* sg = SG.get()) sg->SetSortingLayerID(layer);
}

void Dragon::SetSortingOrder(int order) {
    if (engine::SortingGroup* sg = SG.get()) sg->SetSortingOrder(order);
}

void Dragon::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Dragon", [](engine::GameObject& root) {
        root.AddComponent<engine::SortingGroup>()->SetSortingLayerName(SortingLayerUtil::ObjectOver());
        root.AddComponent<Dragon>();
    });
}
