#pragma once
// One level of a training course.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class TraningStatInfo {
public:
    int Index = 0;
    std::string TraningID() const { return mTraningID.Get(); }
    int Lv() const { return mLv.Get(); }
    int Cost() const { return mCost.Get(); }
    float LvPoint = 0.0f;

private:
    friend class TraningStatInfoTable;

    Masked<std::string> mTraningID;
    Masked<int> mLv;
    Masked<int> mCost;
};

class TraningStatInfoTable : public DataParser<int, TraningStatInfo> {
public:
    TraningStatInfoTable();

protected:
    void Parse() override;
};
