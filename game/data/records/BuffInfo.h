#pragma once
// One buff or debuff.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class BuffInfo {
public:
    std::string BuffID() const { return mBuffID.Get(); }
    std::string BuffDESC() const { return mBuffDESC.Get(); }
    bool IsBuff = false;
    std::string BuffIcon() const { return mBuffIcon.Get(); }
    std::string BuffEffect() const { return mBuffEffect.Get(); }
    std::string BuffSound() const { return mBuffSound.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&BuffInfo::mBuffID>("BuffID"),
            Column<&BuffInfo::mBuffDESC>("BuffDESC"),
            Column<&BuffInfo::IsBuff>("IsBuff"),
            Column<&BuffInfo::mBuffIcon>("BuffIcon"),
            Column<&BuffInfo::mBuffEffect>("BuffEffect"),
            Column<&BuffInfo::mBuffSound>("BuffSound"),
        };
    }

private:
    Masked<std::string> mBuffID;
    Masked<std::string> mBuffDESC;
    Masked<std::string> mBuffIcon;
    Masked<std::string> mBuffEffect;
    Masked<std::string> mBuffSound;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, BuffInfo>;

class BuffInfoTable : public DataParser<std::string, BuffInfo> {
public:
    BuffInfoTable();
};
