#pragma once
// One kind of map item.

#include <string>
#include <vector>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsMap.h"
#include "engine/base/Vector2.h"

// One member per column, in column order; masked columns are read through their getters.
class MapItemInfo {
public:
    std::string ItemId() const { return mItemId.Get(); }
    bool TargetAble = false;
    int HP() const { return mHP.Get(); }
    eMapItemType MapItemType{};
    std::string SCName() const { return mSCName.Get(); }
    std::string Spine() const { return mSpine.Get(); }
    std::string Effect() const { return mEffect.Get(); }
    std::string SortingLayer() const { return mSortingLayer.Get(); }
    int SortingOrder() const { return mSortingOrder.Get(); }
    float Height = 0.0f;
    engine::Vector2 ColCenter;
    engine::Vector2 ColInfo;
    int ColDir() const { return mColDir.Get(); }
    std::vector<engine::Vector2> ColliderPoints;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&MapItemInfo::mItemId>("ItemId"),
            Column<&MapItemInfo::TargetAble>("TargetAble"),
            Column<&MapItemInfo::mHP>("HP"),
            Column<&MapItemInfo::MapItemType>("MapItemType"),
            Column<&MapItemInfo::mSCName>("SCName"),
            Column<&MapItemInfo::mSpine>("Spine"),
            Column<&MapItemInfo::mEffect>("Effect"),
            Column<&MapItemInfo::mSortingLayer>("SortingLayer"),
            Column<&MapItemInfo::mSortingOrder>("SortingOrder"),
            Column<&MapItemInfo::Height>("Height"),
            Column<&MapItemInfo::ColCenter>("ColCenter"),
            Column<&MapItemInfo::ColInfo>("ColInfo"),
            Column<&MapItemInfo::mColDir>("ColDir"),
            Column<&MapItemInfo::ColliderPoints>("ColliderPoints"),
        };
    }

private:
    Masked<std::string> mItemId;
    Masked<int> mHP;
    Masked<std::string> mSCName;
    Masked<std::string> mSpine;
    Masked<std::string> mEffect;
    Masked<std::string> mSortingLayer;
    Masked<int> mSortingOrder;
    Masked<int> mColDir;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, MapItemInfo>;

class MapItemInfoTable : public DataParser<std::string, MapItemInfo> {
public:
    MapItemInfoTable();
};
