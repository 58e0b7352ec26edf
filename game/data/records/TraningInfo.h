#pragma once
// One lobby training course.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class TraningInfo {
public:
    std::string TraningID() const { return mTraningID.Get(); }
    eOptionType TraningStats{};
    eItemGrade TraningGrade{};
    int TraningMaxLv() const { return mTraningMaxLv.Get(); }
    bool IsLock = false;
    eItemGrade UnlockType{};
    int UnlockValue() const { return mUnlockValue.Get(); }

private:
    friend class TraningInfoTable;

    Masked<std::string> mTraningID;
    Masked<int> mTraningMaxLv;
    Masked<int> mUnlockValue;
};

class TraningInfoTable : public DataParser<std::string, TraningInfo> {
public:
    TraningInfoTable();

protected:
    void Parse() override;
};
