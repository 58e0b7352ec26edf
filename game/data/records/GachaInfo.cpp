#include "data/records/GachaInfo.h"

#include <utility>

GachaInfoTable::GachaInfoTable() : DataParser("GachaInfo") {}

void GachaInfoTable::Parse() {
    GachaInfo data;
    const int key = ToInt();
    data.Index = key;
    data.mGachaID.Set(ToStr().value_or(std::string()));
    data.mGachaName.Set(ToStr().value_or(std::string()));
    data.mItemID.Set(ToStr().value_or(std::string()));
    data.ItemProbability = ToFloat();
    data.mItemNum.Set(ToInt());
    AddData(key, std::move(data));
}
