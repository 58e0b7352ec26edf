#pragma once
// DropItemDialog: the icon of a dropped special item, in a small bubble over its box. Hidden
// when made; the box shows it when it lands and gives it back when it goes
// ("DropItemDialog" from the pool, on the dialog layer).

#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "ui/BaseDialog.h"

class BaseDropItem;
class ItemInfo;

class DropItemDialog final : public BaseDialog {
public:
    engine::Ref<engine::Image> Icon;
    engine::PoolRef<BaseDropItem> OwnerDropItem;

    // A hidden bubble over the drop showing the item's icon; none for no drop, or without
    // the dialog layer or a pool.
    static DropItemDialog* Create(BaseDropItem* dropItem, const ItemInfo* item);
    void Set(BaseDropItem* dropItem, const ItemInfo* item);

    // the pool template "DropItemDialog"; also the dropped special items' bubble
    static void RegisterTemplate();
};
