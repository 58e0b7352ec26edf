/*
 * Grows a pooled circle by a tween and removes other sides' shots as its trigger meets them.
 * Create spawns it and calls Set, which starts the growth and the fade; the end of the growth
 * despawns it. Contacts meanwhile go from OnTriggerEnter to RemoveBullet, which compares the
 * shooter's side with OwnerTeamID.
 */
#include "world/BulletRemover.h"

#include "characters/BaseChar.h"
#include "core/ProjectLayers.h"
#include "core/SpriteCollectionExtension.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "world/Bullet.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"

void BulletRemover::Create(BaseChar* owner, float size, float duration) {
    if (owner == nullptr) return;
    Create(owner->Center(), owner->TeamID(), size, duration);
}

void BulletRemover::Create(const engine::Vector3& pos, int teamID, float size, float duration) {
    if (BulletRemover* remover = ObjectPool::Spawn<BulletRemover>(pos, ObjectManager::Node(), false)) {
        remover->Set(teamID, size, duration);
    }
}

void BulletRemover::Set(int teamID, float size, float duration) {
    OwnerTeamID = teamID;
    engine::Transform* t = transform();
    // A reused remover may still have the size it last grew to, so the scale is put back before
    // the tween starts.
    t->SetLocalScale(engine::Vector3::one());
    float grown = 0.0f;
    engine::Tween::To<float>(
        this, [grown] { return grown; },
        [this, size](const float& k) {
            // The tween carries only a progress from 0 to 1, turned into a scale here. For size 5,
            // a curve value of 0.5 gives 1 + 4 x 0.5 = 3.
            const float s = 1.0f + (size - 1.0f) * Curve.Evaluate(k);
            transform()->SetLocalScale({s, s, s});
        },
        1.0f, duration)
        .OnComplete([this] { ObjectPool::Despawn(transform()); });
    if (engine::CollectionSprite* sprite = Sprite.get()) {
        // The previous run faded the picture to nothing, so it has to be made visible again.
        sprite->SetAlpha(1.0f);
        // With a duration of 1 s the fade waits 0.72 s and takes 0.28 s, ending together with the
        // growth.
        engine::Tweens::Fade(sprite->spriteRenderer(), 0.0f, duration * 0.28f).SetDelay(duration * 0.72f);
    }
}

void BulletRemover::RemoveBullet(Bullet* b) {
    const BaseChar* owner = b ? b->Owner() : nullptr;
    if (owner == nullptr) return;
    engine::Log::Debug(engine::Format("RemoveBullet {0} / {1}", owner->TeamID(), OwnerTeamID));
    if (owner->TeamID() != OwnerTeamID) b->Remove();
}

bool BulletRemover::AcceptsTrigger(const engine::Collider& other) const {
    const engine::GameObject& go = *other.gameObject();
    return ProjectLayers::IsShotLayer(go.layer()) && (go.CompareTag("bullet") || go.CompareTag("bullet_child"));
}

void BulletRemover::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("bullet")) {
        RemoveBullet(go->GetComponent<Bullet>());
    } else if (go->CompareTag("bullet_child")) {
        // A part carries no Bullet of its own, so the shot is looked for upwards, on inactive
        // objects too.
        RemoveBullet(go->GetComponentInParent<Bullet>(true));
    }
}

void BulletRemover::RegisterTemplate() {
    engine::Resources::RegisterTemplate("BulletRemover", [](engine::GameObject& root) {
        root.AddComponent<engine::CircleCollider>()->SetRadius(0.5f);
        auto* remover = root.AddComponent<BulletRemover>();
        // a burst that settles: most of the growth in the first third
        remover->Curve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.4f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        engine::GameObject* ring = engine::GameObject::Create("Ring");
        ring->transform()->SetParent(root.transform(), false);
        auto* sprite = ring->AddComponent<engine::CollectionSprite>();
        SpriteCollectionExtension::SetSprite(sprite, "Effect", "remover_ring");
        sprite->SetSorting("ObjectOver", 0);
        remover->Sprite = sprite;
    });
}
