/*
 * Draws a weapon from up to six sprite renderers, looking one item id up in two tables: the item
 * row gives the gun picture, the weapon row the attached parts and their places. Set drives it
 * all, going through SetSprite for each picture and SetPos for the layout.
 */
#include "world/GunSprite.h"

#include "core/UtilColor.h"
#include "core/UtilStrings.h"
#include "data/ITEM_INFO.h"
#include "data/SPRITE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/ItemInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/render/SpriteRenderer.h"

void GunSprite::Set(const std::string& itemID) {
    // SetSprite only ever switches a renderer on, so without this pass a second Set would keep
    // showing parts of the previous weapon.
    for (engine::SpriteRenderer* part : {Gun.get(), Mag.get(), Stock.get(), Optic.get(), Grip.get(), Muzzle.get()}) {
        if (part) part->SetEnabled(false);
    }
    if (const ItemInfo* item = ITEM_INFO::Get(itemID)) {
        const std::string picture = Util::ToLowerInvariant(item->Resource());
        SetSprite(Gun.get(), SPRITE_INFO::Get(picture) ? picture : item->Icon());
    }
    const WeaponInfo* row = WEAPON_INFO::Get(itemID);
    // An item without a weapon row keeps the gun picture alone.
    if (!row) return;
    SetSprite(Mag.get(), row->mag());
    SetSprite(Stock.get(), row->stock());
    SetSprite(Optic.get(), row->optic());
    SetSprite(Grip.get(), row->grip());
    SetSprite(Muzzle.get(), row->muzzle());
    SetPos(row);
}

void GunSprite::SetSprite(engine::SpriteRenderer* renderer, const std::string& spriteName) {
    if (!renderer || spriteName.empty()) return;
    const std::string name = Util::ToLowerInvariant(spriteName);
    if (!SPRITE_INFO::Get(name)) return;
    renderer->SetEnabled(true);
    SPRITE_INFO::SetSprite(renderer, name);
}

void GunSprite::SetPos(const WeaponInfo* row) {
    if (!row) return;
    const auto place = [](engine::SpriteRenderer* part, const engine::Vector3& at) {
        // A stored location of 25 becomes a local offset of 0.25. Renderers that are not set are
        // skipped.
        if (part) part->transform()->SetLocalPosition(at * 0.01f);
    };
    place(Mag.get(), row->mag_Location);
    place(Stock.get(), row->stock_Location);
    place(Optic.get(), row->optic_Location);
    place(Grip.get(), row->grip_Location);
    place(Muzzle.get(), row->muzzle_Location);
}

void GunSprite::SetAlpha(float alpha) {
    for (engine::SpriteRenderer* part : {Gun.get(), Mag.get(), Stock.get(), Optic.get(), Grip.get(), Muzzle.get()}) {
        if (part) Util::SetAlpha(part, alpha);
    }
}
