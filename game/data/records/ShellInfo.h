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

private:
    friend class ShellInfoTable;

    Masked<std::string> mShellID;
    Masked<std::string> mResource;
    Masked<int> mSorting;
};

class ShellInfoTable : public DataParser<std::string, ShellInfo> {
public:
    ShellInfoTable();

protected:
    void Parse() override;
};
