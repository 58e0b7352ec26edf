#pragma once
// DropGold: a gold coin a killed monster or an opened box leaves. After its landing it flies
// to the player on its own (speeding up for half a second, following the player as it
// moves, about 0.75 s in all) and pays its Count once when it touches the player's pick-up
// trigger. The pool template is "DropGold".

#include "engine/object/Ref.h"
#include "world/BaseDropItem.h"

namespace engine {
class CollectionSprite;
class SortingGroup;
class SpriteAnimator;
}  // namespace engine

class DropGold final : public BaseDropItem {
public:
    // the coin's spin, played from the drop until the coin goes
    engine::Ref<engine::SpriteAnimator> Anim;
    engine::Ref<engine::CollectionSprite> ItemSprite;
    engine::Ref<engine::SortingGroup> SG;
    int Count = 0;

    // A coin worth count under the object manager's node, inactive until PlayDrop; none
    // without a pool.
    static DropGold* Create(int count);

    using BaseDropItem::Init;
    void Init(int count);
    void PlayDrop(const engine::Vector3& from, const engine::Vector3& to) override;
    void OnDrop() override;
    void Remove() override;
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;
    void SetAlpha(float a) override;

    // the pick-up: "TAKE_GOLD_SOUND", the gold paid, the coin gone
    void OnTriggerEnter(engine::Collider* other) override;

    // the pool template "DropGold"
    static void RegisterTemplate();

protected:
    void OnAwake() override;

private:
    engine::Routine _PlayAutoCollect();
};
