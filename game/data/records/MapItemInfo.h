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

private:
    friend class MapItemInfoTable;

    Masked<std::string> mItemId;
    Masked<int> mHP;
    Masked<std::string> mSCName;
    Masked<std::string> mSpine;
    Masked<std::string> mEffect;
    Masked<std::string> mSortingLayer;
    Masked<int> mSortingOrder;
    Masked<int> mColDir;
};

class MapItemInfoTable : public DataParser<std::string, MapItemInfo> {
public:
    MapItemInfoTable();

protected:
    void Parse() override;
};
