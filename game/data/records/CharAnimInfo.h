#pragma once
// One animation clip of a clip set.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsLook.h"

// One member per column, in column order; masked columns are read through their getters.
class CharAnimInfo {
public:
    int Index = 0;
    std::string AnimationID() const { return mAnimationID.Get(); }
    eAnimClipType AnimClipType{};
    std::string Value() const { return mValue.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&CharAnimInfo::Index>("Index"),
            Column<&CharAnimInfo::mAnimationID>("AnimationID"),
            Column<&CharAnimInfo::AnimClipType>("AnimClipType"),
            Column<&CharAnimInfo::mValue>("Value"),
        };
    }

private:
    Masked<std::string> mAnimationID;
    Masked<std::string> mValue;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, CharAnimInfo>;

class CharAnimInfoTable : public DataParser<int, CharAnimInfo> {
public:
    CharAnimInfoTable();
};
