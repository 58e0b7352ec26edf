/*
 * Adds an effect row and a box area to a ground item, and narrows its contacts to the player
 * character.
 */
#include "world/BgItemGroundArea.h"

#include "characters/BaseChar.h"
#include "data/MAP_ITEM_SUB_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

void BgItemGroundArea::Init() {
    BgItemGround::Init();
    SubData = nullptr;
}

void BgItemGroundArea::LoadData(const MapItemInfo* data) {
    // The base load already calls UpdateArea, so the box is shaped before SubData is looked up;
    // UpdateArea must not depend on SubData.
    BgItemGround::LoadData(data);
    SubData = data ? MAP_ITEM_SUB_INFO::Get(data->ItemId()) : nullptr;
}

void BgItemGroundArea::UpdateArea() {
    auto* box = gameObject()->GetComponent<engine::BoxCollider>();
    // Without a row the box keeps its last shape.
    if (!Data || !box) return;
    box->SetOffset(Data->ColCenter);
    box->SetSize(Data->ColInfo);
}

bool BgItemGroundArea::AcceptsTrigger(const engine::Collider& other) const { return other.gameObject()->CompareTag("main"); }

BaseChar* BgItemGroundArea::CharOf(const engine::Collider* other) {
    return other ? other->gameObject()->GetComponent<BaseChar>() : nullptr;
}
