#pragma once
// One entry of a chest.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class GachaInfo {
public:
    int Index = 0;
    std::string GachaID() const { return mGachaID.Get(); }
    std::string GachaName() const { return mGachaName.Get(); }
    std::string ItemID() const { return mItemID.Get(); }
    float ItemProbability = 0.0f;
    int ItemNum() const { return mItemNum.Get(); }

private:
    friend class GachaInfoTable;

    Masked<std::string> mGachaID;
    Masked<std::string> mGachaName;
    Masked<std::string> mItemID;
    Masked<int> mItemNum;
};

class GachaInfoTable : public DataParser<int, GachaInfo> {
public:
    GachaInfoTable();

protected:
    void Parse() override;
};
