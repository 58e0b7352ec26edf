#pragma once
// One cartridge shell or dropped magazine.

#include <string>
#include <vector>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsWeapon.h"

// One member per column, in column order; masked columns are read through their getters.
class ShellInfo {
public:
    std::string ShellID() const { return mShellID.Get(); }
    eShellType ShellType{};
    std::string Resource() const { return mResource.Get(); }
    std::vector<std::string> Sound;
    float Scale = 0.0f;
    int Sorting() const { return mSorting.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&ShellInfo::mShellID>("ShellID"),
            Column<&ShellInfo::ShellType>("ShellType"),
            Column<&ShellInfo::mResource>("Resource"),
            Column<&ShellInfo::Sound>("Sound"),
            Column<&ShellInfo::Scale>("Scale"),
            Column<&ShellInfo::mSorting>("Sorting"),
        };
    }

private:
    Masked<std::string> mShellID;
    Masked<std::string> mResource;
    Masked<int> mSorting;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, ShellInfo>;

class ShellInfoTable : public DataParser<std::string, ShellInfo> {
public:
    ShellInfoTable();
};
