/*
 * Builds the frame's template and fits its four walls to a field. Set gives the walls their
 * sprite, lays them out around the root's own origin and moves the root to the field's centre.
 * Only then does it sort the top and bottom walls, because their order comes from their world
 * position.
 */
#include "world/BgFrame.h"

#include "core/SpriteCollectionExtension.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "world/GameUtil.h"

void BgFrame::Set(const engine::Rect& rect, const std::string& spriteName, float width, float addHeight, bool disableTop) {
    const float w = rect.width, h = rect.height;
    for (const engine::Ref<engine::CollectionSprite>& side : {L, R, T, B}) {
        if (side) SpriteCollectionExtension::SetSprite(side.get(), kCollection, spriteName);
    }
    const auto place = [](const engine::Ref<engine::CollectionSprite>& side, engine::Vector3 at, engine::Vector2 size) {
        if (!side) return;
        side->transform()->SetLocalPosition(at);
        side->SetTiled(size);
    };
    // The extra height goes on top only: for a field 20 high with addHeight 4, a side wall is 24
    // tall and centred at y = 2, so it runs from -10 to 14.
    place(L, {-w * 0.5f, addHeight * 0.5f, 0.0f}, {width, h + addHeight});
    place(R, {w * 0.5f, addHeight * 0.5f, 0.0f}, {width, h + addHeight});
    place(T, {0.0f, h * 0.5f, 0.0f}, {width, w});
    place(B, {0.0f, -h * 0.5f, 0.0f}, {width, w});
    transform()->SetPosition({rect.xMin() + w * 0.5f, rect.yMin() + h * 0.5f, 0.0f});
    // the walls along the field stand among the objects: what stands below the top wall
    // is drawn in front of it, what stands above the bottom wall behind it
    for (const engine::Ref<engine::CollectionSprite>& wall : {T, B}) {
        if (wall) wall->SetSorting("Object", GameUtil::CalSortingOrder(wall->transform()->position()));
    }
    // Set on each call, so a top wall hidden for one map comes back with the next map that wants
    // it.
    if (T) T->gameObject()->SetActive(!disableTop);
}

void BgFrame::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Prefab/BgFrame", [](engine::GameObject& root) {
        auto* frame = root.AddComponent<BgFrame>();
        const auto side = [&root](const char* name, float turn, const char* layer) {
            auto* wall = engine::GameObject::Create(name);
            wall->transform()->SetParent(root.transform(), false);
            wall->transform()->SetLocalEulerAngles({0.0f, 0.0f, turn});
            auto* sprite = wall->AddComponent<engine::CollectionSprite>();
            // Order 0 is final for L and R; T and B keep it only until Set sorts them by position.
            sprite->SetSorting(layer, 0);
            return sprite;
        };
        frame->L = side("L", 0.0f, "Frame");
        frame->R = side("R", 0.0f, "Frame");
        frame->T = side("T", 90.0f, "Object");
        frame->B = side("B", 90.0f, "Object");
    });
}
