/*
 * Runs a pooled coin from drop to payment. Create leaves it inactive, PlayDrop starts the base
 * class's drop and the spin, and OnDrop starts the coroutine that steers the coin to the player.
 * Reaching the end of that flight pays nothing: the gold is added by the trigger contact, which
 * also removes the coin. Init and Remove both restore the still picture and full alpha, so one use
 * leaves no trace on the next.
 */
#include "world/DropGold.h"

#include "characters/CharManager.h"
#include "characters/Shadow.h"
#include "core/UtilGeometry.h"
#include "core/UtilRandom.h"
#include "data/SOUND_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteAnimation.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"
#include "world/PlayData.h"
#include "world/SortingLayerUtil.h"

namespace {

constexpr const char* kCoin = "gold";
constexpr float kCollectSpeed = 2.0f;

// a quarter turn to the edge and back, mirrored pictures being the same coin
const engine::SpriteAnimationClip& SpinClip() {
    static const engine::SpriteAnimationClip clip{"spin", {kCoin, "gold_spin_2", "gold_spin_3", "gold_spin_2"}, 10.0f, true};
    return clip;
}

// A spin can stop on any frame, including the edge-on one, so the front picture is put back after
// the animator has stopped.
void StopSpin(engine::SpriteAnimator* anim, engine::CollectionSprite* sprite) {
    if (anim) anim->Stop();
    if (sprite) sprite->SetSprite(kCoin);
}
constexpr float kCollectAcceleration = 4.0f;

}  // namespace

DropGold* DropGold::Create(int count) {
    auto* coin = ObjectPool::Spawn<DropGold>(ObjectManager::Node(), false);
    if (!coin) return nullptr;
    coin->Init(count);
    coin->gameObject()->SetActive(false);
    return coin;
}

void DropGold::OnAwake() {
    BaseDropItem::OnAwake();
    if (!SG) SG = gameObject()->GetComponent<engine::SortingGroup>();
    if (!ItemSprite) ItemSprite = gameObject()->GetComponentInChildren<engine::CollectionSprite>(true);
    if (!Anim) Anim = gameObject()->GetComponentInChildren<engine::SpriteAnimator>(true);
}

void DropGold::Init(int count) {
    BaseDropItem::Init();
    Count = count;
    // Must come before the collider is sized: the bounds are those of the current picture, and a
    // coin left edge-on would give a narrower box.
    StopSpin(Anim.get(), ItemSprite.get());
    if (engine::CollectionSprite* sprite = ItemSprite.get()) UpdateCollider(sprite->localBounds(), 1.0f);
    // Off until the drop has run its course, so a coin still waiting can't be collected.
    SetColliderEnabled(false);
    SetAlpha(1.0f);
}

void DropGold::PlayDrop(const engine::Vector3& from, const engine::Vector3& to) {
    CompletedSprite = true;
    BaseDropItem::PlayDrop(from, to);
    if (engine::SpriteAnimator* anim = Anim.get()) anim->Play(SpinClip());
}

void DropGold::OnDrop() {
    BaseDropItem::OnDrop();
    // Started after the base class has dealt with the landing, so the flight begins from where the
    // coin came down.
    StartCoroutine(_PlayAutoCollect());
}

void DropGold::Remove() {
    BaseDropItem::Remove();
    StopSpin(Anim.get(), ItemSprite.get());
    SetAlpha(1.0f);
}

void DropGold::SetSortingLayer(int layer) {
    if (engine::SortingGroup* sg = SG.get()) sg->SetSortingLayerID(layer);
}

void DropGold::SetSortingOrder(int order) {
    if (engine::SortingGroup* sg = SG.get()) sg->SetSortingOrder(order);
}

void DropGold::SetAlpha(float a) {
    if (engine::CollectionSprite* sprite = ItemSprite.get()) sprite->SetAlpha(a);
}

void DropGold::OnTriggerEnter(engine::Collider* other) {
    (void)other;
    // one payment: the coin leaves in the same contact, and a second trigger met in the
    // same step finds it removed
    if (!IsValid()) return;
    // The sound takes the coin's position before Remove gives the coin up. Without play data the
    // coin still goes, but no gold is added.
    SOUND_INFO::Play("TAKE_GOLD_SOUND", Trans->position(), 1.0f);
    if (PlayData::IsValid()) PlayData::Inst()->AddGold(Count);
    Remove();
}

engine::Routine DropGold::_PlayAutoCollect() {
    const engine::Vector3 start = Trans->position();
    const engine::Vector3 centre = CharManager::MainCenter();
    // The curve bends through a point one unit above or below the middle of the way: from (0, 0)
    // to a player at (4, 2) the middle is (2, 1), so the control point is (2, 2) or (2, 0).
    engine::Vector3 control = (start + centre) * 0.5f;
    control.z = 0.0f;
    control.y += Util::Rand(1, 2) ? 1.0f : -1.0f;
    float speed = 0.0f;
    float t = 0.0f;
    while (t < 1.0f) {
        // The speed climbs from 0 to 2 at 4 a second, which takes 0.5 s and brings t to about 0.5;
        // the other half at speed 2 takes 0.25 s.
        speed = Util::IncrementSpeed(speed, kCollectSpeed, kCollectAcceleration);
        t += engine::Time::deltaTime() * speed;
        // The end point is read anew in each frame, so the curve follows a moving player, while
        // start and control stay as first computed.
        const engine::Vector3 at = Util::BezierCurve(start, control, CharManager::MainCenter(), t);
        SetPos(at);
        if (Shadow* shadow = MyShadow.get()) shadow->SetPos({at.x, at.y});
        co_await engine::NextFrame{};
    }
}

void DropGold::RegisterTemplate() {
    engine::Resources::RegisterTemplate("DropGold", [](engine::GameObject& root) {
        root.AddComponent<engine::SortingGroup>()->SetSortingLayerName(SortingLayerUtil::OBJECT());
        root.AddComponent<engine::BoxCollider>()->SetEnabled(false);
        engine::GameObject* picture = engine::GameObject::Create("Sprite");
        picture->transform()->SetParent(root.transform(), false);
        // The collection is chosen once here; StopSpin later names just the picture within it.
        picture->AddComponent<engine::CollectionSprite>()->SetSprite(engine::SpriteCollections::Load("Game"), kCoin);
        picture->AddComponent<engine::SpriteAnimator>();
        root.AddComponent<DropGold>();
    });
}
