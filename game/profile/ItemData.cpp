#include "profile/ItemData.h"

#include "data/ITEM_INFO.h"

ItemData::ItemData(std::string id) : Id(std::move(id)) { Init(); }

void ItemData::Init() { data_ = ITEM_INFO::Get(Id); }
