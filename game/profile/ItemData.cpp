#include "profile/ItemData.h"

#include "profile/ProfileRows.h"

ItemData::ItemData(std::string id) : Id(std::move(id)) { Init(); }

void ItemData::Init() { data_ = ProfileRows::Item(Id); }
