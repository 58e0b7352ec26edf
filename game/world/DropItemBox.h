#pragma once
// DropItemBox: an item lying on the ground for the player: a weapon, a helmet, a body armour,
// food, ammunition, grenades or a special-use item. It shows the item (the composed weapon
// picture, the equipment's icon, the food or the item's own picture) and, once landed, reacts
// to the player's pick-up trigger by the item's type:
// - weapons, helmets, body armour and special-use items open the item-box popup, whose take
//   action hands the item over and removes the box; leaving the box withdraws it there;
// - food heals the player (the box stays, with "MAX" over the player, at full health);
// - ammunition and grenades fill the player's reserve (the box stays, with "MAX", when
//   nothing fits; any part taken removes it).
// A box whose item row is missing shows the default picture and ignores the player.
// The pool template is "DropItemBox".

#include <functional>
#include <memory>
#include <string>

#include "data/EnumsItem.h"
#include "engine/object/Ref.h"
#include "ui/UIPopupItemBoxHooks.h"
#include "world/BaseDropItem.h"
#include "world/DropItemBoxData.h"

namespace engine {
class CollectionSprite;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine
class GunSprite;
class MainChar;

class DropItemBox final : public BaseDropItem, public IItemBox {
public:
    // the label over a special-use box (DropItemDialog), made through Hooks
    class Label {
    public:
        virtual ~Label() = default;
        // placed over the box and shown (the landing)
        virtual void Show() = 0;
        // back to its pool; called once
        virtual void Release() = 0;
    };
    struct Hooks {
        // the label of a special-use box, hidden until the box lands (DropItemDialog::Create)
        std::function<std::unique_ptr<Label>(DropItemBox& box)> CreateLabel;
    };
    static Hooks& GetHooks();
    static void ResetHooks();

    engine::Ref<GunSprite> Gun;
    engine::Ref<engine::SortingGroup> SG;
    engine::Ref<engine::SpriteRenderer> EquipmentSprite;
    engine::Ref<engine::CollectionSprite> ItemSprite;
    engine::Ref<engine::CollectionSprite> FoodSprite;
    DropItemBoxData BoxData{std::string()};
    bool isFirstRoot = true;

    // A box of an item the item table has (a weapon with its start ammunition and its
    // magazine), inactive until PlayDrop; none for an unknown id or without a pool.
    static DropItemBox* Create(const std::string& itemID);
    // the same with the given rounds (the player's own weapon given in exchange)
    static DropItemBox* Create(const std::string& itemID, int ammo, int mag);
    static DropItemBox* Create(const DropItemBoxData& data);

    // the item row's type; None without a row
    eItemType ItemType() const;

    using BaseDropItem::Init;
    void Init(const DropItemBoxData& data);
    void UpdateSprite();
    void OnDrop() override;
    void Remove() override;
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;
    void SetAlpha(float a) override;
    bool HasLabel() const { return static_cast<bool>(label_); }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // ---- IItemBox ----
    const DropItemBoxData& Data() const override { return BoxData; }
    engine::GameObject* BoxObject() const override;

    // the pool template "DropItemBox"
    static void RegisterTemplate();

protected:
    void OnAwake() override;

private:
    // the default picture: the item's own sprite of "Game"
    void ShowItemSprite(const std::string& spriteName);
    void OnRecovery(MainChar& main);
    void OnAmmo(MainChar& main);
    void ReleaseLabel();

    std::unique_ptr<Label> label_;
};
