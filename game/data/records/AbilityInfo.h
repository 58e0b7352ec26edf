#pragma once
// Name and icon of a stat option.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class AbilityInfo {
public:
    eOptionType OptionType{};
    std::string Name() const { return mName.Get(); }
    std::string Icon() const { return mIcon.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&AbilityInfo::OptionType>("OptionType"),
            Column<&AbilityInfo::mName>("Name"),
            Column<&AbilityInfo::mIcon>("Icon"),
        };
    }

private:
    Masked<std::string> mName;
    Masked<std::string> mIcon;
};

// The row reader is compiled once, with the table.
extern template class DataParser<eOptionType, AbilityInfo>;

class AbilityInfoTable : public DataParser<eOptionType, AbilityInfo> {
public:
    AbilityInfoTable();
};
