#pragma once
// One level of an in-run stat upgrade.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class CharStatUpInfo {
public:
    int Index = 0;
    eOptionType StatupType{};
    int Lv() const { return mLv.Get(); }
    int Cost() const { return mCost.Get(); }
    float LvPoint = 0.0f;

private:
    friend class CharStatUpInfoTable;

    Masked<int> mLv;
    Masked<int> mCost;
};

class CharStatUpInfoTable : public DataParser<int, CharStatUpInfo> {
public:
    CharStatUpInfoTable();

protected:
    void Parse() override;
};
