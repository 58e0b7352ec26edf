/*
 * Builds a layered weapon picture and fills it from the data tables. Create makes a root, a body
 * under it and six images under the body, all disabled. Set then looks the item up, places the
 * body and enables the images whose sprites exist; an item with no weapon row gets just the main
 * gun image. The body's offset comes from the item row and the part offsets from the weapon row,
 * so on screen the two add up.
 */
#include "ui/GunIcon.h"

#include "core/UtilStrings.h"
#include "data/ITEM_INFO.h"
#include "data/SPRITE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/ItemInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::Image* MakePart(engine::Transform* parent, const char* name, float width, float height) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* rect = go->AddComponent<engine::RectTransform>();
    go->transform()->SetParent(parent, false);
    rect->SetSizeDelta({width, height});
    auto* image = go->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    image->SetEnabled(false);
    return image;
}

}  // namespace

// The root keeps the place its owner gives it, while item offsets move the body inside it, so Set
// does not disturb the surrounding layout. A null parent leaves the root without one.
GunIcon* GunIcon::Create(engine::Transform* parent, float width, float height) {
    engine::GameObject* root = engine::GameObject::Create("GunIcon");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    if (parent) root->transform()->SetParent(parent, false);
    GunIcon* icon = root->AddComponent<GunIcon>();
    engine::GameObject* body = engine::GameObject::Create("Body");
    icon->Body = body->AddComponent<engine::RectTransform>();
    body->transform()->SetParent(root->transform(), false);
    icon->Body->SetSizeDelta({width, height});
    icon->Gun = MakePart(body->transform(), "Gun", width, height);
    // the parts are drawn over the gun, a quarter of its size each
    icon->Mag = MakePart(body->transform(), "Mag", width * 0.25f, height * 0.5f);
    icon->Stock = MakePart(body->transform(), "Stock", width * 0.25f, height * 0.5f);
    icon->Optic = MakePart(body->transform(), "Optic", width * 0.25f, height * 0.5f);
    icon->Grip = MakePart(body->transform(), "Grip", width * 0.25f, height * 0.5f);
    icon->Muzzle = MakePart(body->transform(), "Muzzle", width * 0.25f, height * 0.5f);
    return icon;
}

void GunIcon::Set(const std::string& itemID) {
    // Hiding comes first because SetSprite only enables: a part the new item lacks would otherwise
    // keep showing the previous item's sprite.
    for (engine::Image* part : {Gun.get(), Mag.get(), Stock.get(), Optic.get(), Grip.get(), Muzzle.get()}) {
        if (part) part->SetEnabled(false);
    }
    const ItemInfo* item = ITEM_INFO::Get(itemID);
    if (!item) return;
    SetPos(item->IconPos);
    const std::string picture = Util::ToLowerInvariant(item->Resource());
    // The icon name goes in as it is, because SetSprite lowers the case itself. If the table lacks
    // both names, the gun image stays hidden.
    SetSprite(Gun.get(), SPRITE_INFO::Get(picture) ? picture : item->Icon());
    const WeaponInfo* row = WEAPON_INFO::Get(itemID);
    if (!row) return;
    SetSprite(Mag.get(), row->mag());
    SetSprite(Stock.get(), row->stock());
    SetSprite(Optic.get(), row->optic());
    SetSprite(Grip.get(), row->grip());
    SetSprite(Muzzle.get(), row->muzzle());
    SetPos(row);
}

void GunIcon::SetPos(const engine::Vector3& position) {
    if (!Body) return;
    // This scale includes the parents', so a flip above the body counts, and so does a scale of 0.
    // With x at 12 a mirrored body goes to -12. It is read at call time, so a later flip needs a
    // new SetPos.
    const bool mirrored = Body->transform()->lossyScale().x <= 0.0f;
    Body->SetAnchoredPosition({mirrored ? -position.x : position.x, position.y});
}

void GunIcon::SetPos(const WeaponInfo* row) {
    if (!row) return;
    const auto place = [](engine::Image* part, const engine::Vector3& at) {
        if (part) part->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({at.x, at.y});
    };
    place(Mag.get(), row->mag_Location);
    place(Stock.get(), row->stock_Location);
    place(Optic.get(), row->optic_Location);
    place(Grip.get(), row->grip_Location);
    place(Muzzle.get(), row->muzzle_Location);
}

// An early return leaves the image as it was, so the caller must disable it beforehand, as Set
// does.
void GunIcon::SetSprite(engine::Image* image, const std::string& spriteName) {
    if (!image || spriteName.empty()) return;
    const std::string name = Util::ToLowerInvariant(spriteName);
    // a name the sprite table lacks would show a plain box
    if (!SPRITE_INFO::Get(name)) return;
    image->SetEnabled(true);
    SPRITE_INFO::SetSprite(image, name, false);
}

void GunIcon::SetColor(const engine::Color& color) {
    for (engine::Image* part : {Gun.get(), Mag.get(), Stock.get(), Optic.get(), Grip.get(), Muzzle.get()}) {
        if (part) part->SetColor(color);
    }
}

void GunIcon::SetMaterial(std::shared_ptr<engine::Material> material) {
    for (engine::Image* part : {Gun.get(), Mag.get(), Stock.get(), Optic.get(), Grip.get(), Muzzle.get()}) {
        if (part) part->SetMaterial(material);
    }
}
