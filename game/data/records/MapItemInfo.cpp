#include "data/records/MapItemInfo.h"

#include <utility>

MapItemInfoTable::MapItemInfoTable() : DataParser("MapItemInfo") {}

void MapItemInfoTable::Parse() {
    MapItemInfo data;
    const std::optional<std::string> key = ToStr();
    data.mItemId.Set(key.value_or(std::string()));
    data.TargetAble = ToBool();
    data.mHP.Set(ToInt());
    data.MapItemType = ToEnum<eMapItemType>();
    data.mSCName.Set(ToStr().value_or(std::string()));
    data.mSpine.Set(ToStr().value_or(std::string()));
    data.mEffect.Set(ToStr().value_or(std::string()));
    data.mSortingLayer.Set(ToStr().value_or(std::string()));
    data.mSortingOrder.Set(ToInt());
    data.Height = ToFloat();
    data.ColCenter = ToVector2();
    data.ColInfo = ToVector2();
    data.mColDir.Set(ToInt());
    data.ColliderPoints = ToVector2Array();
    AddData(key, std::move(data));
}
