#pragma once
// The effect of a damaging or slowing ground item.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class MapItemSubInfo {
public:
    std::string ItemId() const { return mItemId.Get(); }
    float Tick = 0.0f;
    int Damage() const { return mDamage.Get(); }
    float SlowRate = 0.0f;

private:
    friend class MapItemSubInfoTable;

    Masked<std::string> mItemId;
    Masked<int> mDamage;
};

class MapItemSubInfoTable : public DataParser<std::string, MapItemSubInfo> {
public:
    MapItemSubInfoTable();

protected:
    void Parse() override;
};
