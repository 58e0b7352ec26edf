/*
 * Chooses a decal's look from its row: the sprite is hidden first and shown again only for a
 * sprite row, so a rig never shares the item with an old sprite.
 */
#include "world/BgItemGround.h"

#include "engine/object/GameObject.h"
#include "world/SortingLayerUtil.h"

void BgItemGround::LoadData(const MapItemInfo* data) {
    if (data) {
        SetSorting(SortingLayerUtil::BG_ID(), data->SortingOrder());
        if (Sprite) Sprite->gameObject()->SetActive(false);
        if (data->MapItemType == eMapItemType::Anim) {
            SetAnim(data);
        } else if (data->MapItemType == eMapItemType::Sprite) {
            if (Sprite) Sprite->gameObject()->SetActive(true);
            SetSprite(data);
        }
    }
    Data = data;
    UpdateArea();
}

