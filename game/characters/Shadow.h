#pragma once
// Shadow: the pooled ground shadow under a character, a drop or a thrown object. A following
// shadow stays under its object after every frame's updates, hides (alpha 0) while the object
// is inactive and shows again when it is active; while the object is Height above its ground
// point the shadow stays on the ground, smaller the higher the object (down to half its size).

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class CollectionSprite;
class Transform;
}  // namespace engine

class Shadow final : public engine::Behaviour {
public:
    static constexpr float kAlpha = 0.5f;

    engine::Ref<engine::CollectionSprite> Sprite;
    engine::Ref<engine::Transform> Follow;
    engine::Vector3 Size = engine::Vector3::one();
    bool Enabled = false;
    // how far the followed object is above its ground point (set while it falls)
    float Height = 0.0f;

    // A pooled shadow of that size at pos under parent (the object manager's node when none);
    // none without a pool.
    static Shadow* Create(const engine::Vector3& size, const engine::Vector3& pos, engine::Transform* parent = nullptr);
    // the same under the object manager's node, following follow at once
    static Shadow* CreateFollow(const engine::Vector3& size, const engine::Vector3& pos, engine::Transform* follow);

    // the "shadow" sprite of "Game" at alpha 0.5, that size, at pos, on BG order 100
    void Set(const engine::Vector3& size, const engine::Vector3& pos);
    void SetFollow(engine::Transform* follow);
    void SetAlpha(float a);
    void SetSize(const engine::Vector3& size);
    void SetPos(const engine::Vector2& pos);
    void UpdateFollow();
    void UpdateHeight();
    // back to the pool, unassigned, at scale one and alpha 0.5; safe to call twice
    void Remove();

    // the pool template "Shadow"; also hands the shots their shadow maker
    static void RegisterTemplate();

protected:
    void LateUpdate() override { UpdateFollow(); }
};
