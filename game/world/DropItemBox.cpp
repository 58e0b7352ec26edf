/*
 * Turns an item's data into a box on the ground and handles its pick-up. The Create functions fill
 * the data and take a box from the pool; Init stores the data and lets UpdateSprite choose the
 * picture and the collider's size. The landing shows the label, if there is one, and a trigger
 * contact is then sorted by item type: food and ammunition are used up here, while the other kinds
 * open a popup and the box stays until it is removed. Each Init starts from hidden pictures and no
 * label, because the object is reused.
 */
#include "world/DropItemBox.h"

#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "core/SpriteCollectionExtension.h"
#include "core/UtilColor.h"
#include "core/UtilStrings.h"
#include "data/ITEM_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/SPRITE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/ItemInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"
#include "ui/UIPopupItemBox.h"
#include "world/EffectCtrl.h"
#include "world/GunSprite.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"
#include "world/SortingLayerUtil.h"

namespace {

constexpr float kEquipmentScale = 0.4f;
constexpr const char* kCollection = "Game";
constexpr const char* kSpecialUsePicture = "radio";

// Switches the part's whole object, children included, and passes over a part the box doesn't
// have.
void Show(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

DropItemBox::Hooks& DropItemBox::GetHooks() {
    // One set for all boxes, made on first use. CreateLabel starts empty, and boxes then simply
    // have no label.
    static Hooks hooks;
    return hooks;
}

void DropItemBox::ResetHooks() { GetHooks() = Hooks{}; }

// ---- making ----

DropItemBox* DropItemBox::Create(const std::string& itemID) {
    if (!ITEM_INFO::Valid(itemID)) return nullptr;
    DropItemBoxData data(itemID);
    // An item marked as a weapon but missing from the weapon table still gets a box; its rounds
    // stay as the data's constructor left them.
    if (data.ItemData && data.ItemData->ItemType == eItemType::Weapon) {
        if (const WeaponInfo* weapon = WEAPON_INFO::Get(itemID)) {
            data.Ammo = WEAPON_INFO::GetStartAmmo(*weapon);
            data.Mag = weapon->Magazine();
        }
    }
    return Create(data);
}

DropItemBox* DropItemBox::Create(const std::string& itemID, int ammo, int mag) {
    if (!ITEM_INFO::Valid(itemID)) return nullptr;
    DropItemBoxData data(itemID);
    // The rounds are taken as given, whatever the item's type, in place of the weapon table's
    // values.
    data.Ammo = ammo;
    data.Mag = mag;
    return Create(data);
}

DropItemBox* DropItemBox::Create(const DropItemBoxData& data) {
    auto* box = ObjectPool::Spawn<DropItemBox>(ObjectManager::Node(), false);
    if (!box) return nullptr;
    box->Init(data);
    box->gameObject()->SetActive(false);
    return box;
}

void DropItemBox::OnAwake() {
    BaseDropItem::OnAwake();
    engine::GameObject* go = gameObject();
    if (!SG) SG = go->GetComponent<engine::SortingGroup>();
    if (!Gun) Gun = go->GetComponentInChildren<GunSprite>(true);
    engine::Transform* root = go->transform();
    // Item and Food carry the same component type, so a search by type couldn't tell them apart;
    // the child's name does. References already filled are kept.
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        const std::string& name = child->gameObject()->name();
        if (name == "Equipment" && !EquipmentSprite) EquipmentSprite = child->GetComponent<engine::SpriteRenderer>();
        if (name == "Item" && !ItemSprite) ItemSprite = child->GetComponent<engine::CollectionSprite>();
        if (name == "Food" && !FoodSprite) FoodSprite = child->GetComponent<engine::CollectionSprite>();
    }
}

eItemType DropItemBox::ItemType() const { return BoxData.ItemData ? BoxData.ItemData->ItemType : eItemType::None; }

engine::GameObject* DropItemBox::BoxObject() const { return gameObject(); }

void DropItemBox::Init(const DropItemBoxData& data) {
    BaseDropItem::Init();
    // Has to be stored before UpdateSprite, which reads the item from it.
    BoxData = data;
    isFirstRoot = false;
    UpdateSprite();
    SetColliderEnabled(false);
    SetAlpha(1.0f);
}

// ---- the look ----

void DropItemBox::ShowItemSprite(const std::string& spriteName) {
    engine::CollectionSprite* sprite = ItemSprite.get();
    if (!sprite) return;
    Show(sprite, true);
    // The picture is set before the bounds are read, so that the collider fits the new picture and
    // not the one of the box's last item.
    SpriteCollectionExtension::SetSprite(sprite, kCollection, spriteName);
    sprite->transform()->SetLocalScale(engine::Vector3::one());
    UpdateCollider(sprite->localBounds(), 1.0f);
}

void DropItemBox::UpdateSprite() {
    // A reused box may still show its former item, and the new one may use another part, so all
    // four are hidden before one is chosen. The former label goes for the same reason.
    Show(Gun.get(), false);
    Show(EquipmentSprite.get(), false);
    Show(ItemSprite.get(), false);
    Show(FoodSprite.get(), false);
    ReleaseLabel();
    const ItemInfo* item = BoxData.ItemData;
    if (!item) {
        ShowItemSprite(std::string());
        return;
    }
    switch (item->ItemType) {
        case eItemType::Weapon:
            if (GunSprite* gun = Gun.get()) {
                Show(gun, true);
                gun->Set(BoxData.ItemID);
            }
            // The weapon is put together from several parts, so no single picture gives its
            // bounds. The fixed box reaches from -0.25 to 0.25 across and from -0.05 to 0.25
            // upwards.
            if (engine::BoxCollider* box = MyCollider.get()) {
                box->SetOffset({0.0f, 0.1f});
                box->SetSize({0.5f, 0.3f});
            }
            Width = 0.4f;
            CompletedSprite = true;
            return;
        case eItemType::Helmet:
        case eItemType::Body:
            if (engine::SpriteRenderer* equipment = EquipmentSprite.get()) {
                Show(equipment, true);
                SPRITE_INFO::SetSprite(equipment, Util::ToLowerInvariant(item->Icon()));
                equipment->transform()->SetLocalScale(engine::Vector3::one() * kEquipmentScale);
                // Local bounds leave out the object's own scale, so the 0.4 is passed beside them.
                UpdateCollider(equipment->localBounds(), kEquipmentScale);
            }
            return;
        case eItemType::Food:
            if (engine::CollectionSprite* food = FoodSprite.get()) {
                Show(food, true);
                SpriteCollectionExtension::SetSprite(food, kCollection, item->Resource());
                UpdateCollider(food->localBounds(), 1.0f);
            }
            return;
        case eItemType::SpecialUse:
            // This subtype leaves the switch to show its own picture without a label; the other
            // special-use items share one picture and may get a label.
            if (item->ItemSubType == eItemSubType::SPUseXTos) break;
            ShowItemSprite(kSpecialUsePicture);
            if (const auto& create = GetHooks().CreateLabel) label_ = create(*this);
            return;
        default: break;
    }
    // Reached by ammunition and by the types without a case of their own: they show the picture
    // named in their row.
    ShowItemSprite(item->Resource());
}

void DropItemBox::SetSortingLayer(int layer) {
    if (engine::SortingGroup* sg = SG.get()) sg->SetSortingLayerID(layer);
}

void DropItemBox::SetSortingOrder(int order) {
    if (engine::SortingGroup* sg = SG.get()) sg->SetSortingOrder(order);
}

void DropItemBox::SetAlpha(float a) {
    // Hidden parts are set too, so no part keeps a faded alpha from an earlier use.
    if (GunSprite* gun = Gun.get()) gun->SetAlpha(a);
    Util::SetAlpha(EquipmentSprite.get(), a);
    Util::SetAlpha(ItemSprite.get(), a);
    Util::SetAlpha(FoodSprite.get(), a);
}

// ---- on the ground ----

void DropItemBox::OnDrop() {
    BaseDropItem::OnDrop();
    SOUND_INFO::Play("ITEM_DROP_SOUND", Trans->position(), 1.0f);
    // The label is made in UpdateSprite, before the drop, and waits hidden until this moment.
    if (label_) label_->Show();
}

void DropItemBox::ReleaseLabel() {
    // Dropping the pointer right after the call keeps Release to one call per label, though both
    // UpdateSprite and Remove come here.
    if (label_) label_->Release();
    label_.reset();
}

void DropItemBox::Remove() {
    // The label is given back first, so it can't stay behind over a box that has already gone.
    ReleaseLabel();
    BaseDropItem::Remove();
}

void DropItemBox::OnTriggerEnter(engine::Collider* other) {
    (void)other;
    // The row is checked here for the whole contact: OnRecovery and OnAmmo use ItemData without
    // testing it again.
    if (!IsValid() || !BoxData.ItemData) return;
    auto* main = dynamic_cast<MainChar*>(CharManager::MainCharInst());
    if (!main) return;
    switch (ItemType()) {
        case eItemType::Weapon:
        case eItemType::Helmet:
        case eItemType::Body:
        // Nothing is handed over at this point; the box is passed to the popup and stays where it
        // lies.
        case eItemType::SpecialUse: UIPopupItemBox::Show(this); return;
        case eItemType::Food: OnRecovery(*main); return;
        case eItemType::Ammo: OnAmmo(*main); return;
        default: return;
    }
}

void DropItemBox::OnTriggerExit(engine::Collider* other) {
    (void)other;
    // Sent for every item type, including those that opened no popup on entry.
    UIPopupItemBox::Exit(this);
}

void DropItemBox::OnRecovery(MainChar& main) {
    const int recovery = BoxData.ItemData->RecoveryHP();
    // Food that restores nothing stays on the ground, without a sound or an effect.
    if (recovery <= 0) return;
    if (main.IsMaxHP()) {
        EffectCtrl::Heal(&main, -1);
        return;
    }
    SOUND_INFO::Play("TAKE_FOOD_SOUND", Trans->position(), 1.0f);
    // The player's food effect scales the row's value before rounding: an effect of 1.2 on a
    // recovery of 30 heals 36.
    main.OnHeal(engine::Mathf::RoundToInt(main.GetFoodEffect() * static_cast<float>(recovery)));
    Remove();
}

void DropItemBox::OnAmmo(MainChar& main) {
    const ItemInfo& item = *BoxData.ItemData;
    // Both Add calls return what did not fit, and the two numbers are compared after the switch.
    int offered = 0;
    int left = 0;
    switch (item.ItemSubType) {
        case eItemSubType::GrenadeAmmo:
            offered = item.RecoveryGrenade();
            left = main.AddGrenade(offered);
            break;
        case eItemSubType::Ammo: {
            // the reserve filled is the main weapon's, so its type and magazine size the gift
            const WeaponInfo* weapon = main.MainFireData.Data();
            // Without a main weapon the type falls back to the enum's zero value, and the rate is
            // looked up for that.
            const eWeaponType type = weapon ? weapon->WeaponType : eWeaponType{};
            const float rate = ITEM_INFO::GetRecoveryAmmo(item, type);
            // The gift is a share of the most ammunition the player can hold: a rate of 0.5 with a
            // maximum of 90 offers 45 rounds.
            offered = engine::Mathf::RoundToInt(rate * static_cast<float>(main.MaxMagAmmo()));
            left = main.AddAmmo(offered);
            break;
        }
        default:
            // Any other subtype adds nothing to the player's reserves, yet the box is taken with
            // the usual sound.
            SOUND_INFO::Play("TAKE_COMMON_SOUND", Trans->position(), 1.0f);
            Remove();
            return;
    }
    // Equal numbers mean nothing was taken, so the box stays. With 30 offered and room for 10, 20
    // are left; 20 is less than 30, so the box goes and the 20 are lost. An offer of 0 that leaves
    // 0 also keeps the box.
    if (left >= offered) {
        EffectCtrl::GetAmmo(&main, -1);
        return;
    }
    SOUND_INFO::Play("TAKE_COMMON_SOUND", Trans->position(), 1.0f);
    Remove();
}

// ---- template ----

void DropItemBox::RegisterTemplate() {
    engine::Resources::RegisterTemplate("DropItemBox", [](engine::GameObject& root) {
        root.AddComponent<engine::SortingGroup>()->SetSortingLayerName(SortingLayerUtil::OBJECT());
        // Off in the template as in Init, so the player's trigger can't meet a box that hasn't
        // been dropped.
        root.AddComponent<engine::BoxCollider>()->SetEnabled(false);
        const auto child = [&root](const char* name) {
            engine::GameObject* go = engine::GameObject::Create(name);
            go->transform()->SetParent(root.transform(), false);
            return go;
        };
        engine::GameObject* gunObject = child("Gun");
        auto* gun = gunObject->AddComponent<GunSprite>();
        // Each of the gun's six parts gets an object of its own, so its renderer can be placed and
        // shown apart from the others; the loop fills the gun's references through their
        // addresses.
        for (engine::Ref<engine::SpriteRenderer>* part : {&gun->Gun, &gun->Mag, &gun->Stock, &gun->Optic, &gun->Grip,
                                                          &gun->Muzzle}) {
            engine::GameObject* piece = engine::GameObject::Create("Part");
            piece->transform()->SetParent(gunObject->transform(), false);
            *part = piece->AddComponent<engine::SpriteRenderer>();
        }
        // These three names are the ones OnAwake looks for; a child renamed here would leave its
        // reference empty and its picture unseen.
        child("Equipment")->AddComponent<engine::SpriteRenderer>();
        child("Item")->AddComponent<engine::CollectionSprite>();
        child("Food")->AddComponent<engine::CollectionSprite>();
        // Added last, so that the renderers, the collider and the named children it looks up are
        // already in place.
        root.AddComponent<DropItemBox>();
    });
}
