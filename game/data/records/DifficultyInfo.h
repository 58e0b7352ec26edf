#pragma once
// One difficulty.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class DifficultyInfo {
public:
    std::string DifficultyID() const { return mDifficultyID.Get(); }
    std::string DifficultyName() const { return mDifficultyName.Get(); }
    std::string DifficultyIcon() const { return mDifficultyIcon.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&DifficultyInfo::mDifficultyID>("DifficultyID"),
            Column<&DifficultyInfo::mDifficultyName>("DifficultyName"),
            Column<&DifficultyInfo::mDifficultyIcon>("DifficultyIcon"),
        };
    }

private:
    Masked<std::string> mDifficultyID;
    Masked<std::string> mDifficultyName;
    Masked<std::string> mDifficultyIcon;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, DifficultyInfo>;

class DifficultyInfoTable : public DataParser<std::string, DifficultyInfo> {
public:
    DifficultyInfoTable();
};
