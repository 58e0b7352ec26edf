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

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&TraningInfo::mTraningID>("TraningID"),
            Column<&TraningInfo::TraningStats>("TraningStats"),
            Column<&TraningInfo::TraningGrade>("TraningGrade"),
            Column<&TraningInfo::mTraningMaxLv>("TraningMaxLv"),
            Column<&TraningInfo::IsLock>("IsLock"),
            Column<&TraningInfo::UnlockType>("UnlockType"),
            Column<&TraningInfo::mUnlockValue>("UnlockValue"),
        };
    }

private:
    Masked<std::string> mTraningID;
    Masked<int> mTraningMaxLv;
    Masked<int> mUnlockValue;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, TraningInfo>;

class TraningInfoTable : public DataParser<std::string, TraningInfo> {
public:
    TraningInfoTable();
};
