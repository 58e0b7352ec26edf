#pragma once
// One weapon job a player takes during a run.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class UpgradeJobInfo {
public:
    std::string UpgradeJobID() const { return mUpgradeJobID.Get(); }
    std::string UpgradeJobName() const { return mUpgradeJobName.Get(); }
    eWeaponType WeaponType{};
    std::string JobImage() const { return mJobImage.Get(); }
    std::string JobSkill() const { return mJobSkill.Get(); }
    eOptionType Option1Type{};
    float Option1Value = 0.0f;
    eOptionType Option2Type{};
    float Option2Value = 0.0f;
    eOptionType Option3Type{};
    float Option3Value = 0.0f;
    eOptionType Option4Type{};
    float Option4Value = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&UpgradeJobInfo::mUpgradeJobID>("UpgradeJobID"),
            Column<&UpgradeJobInfo::mUpgradeJobName>("UpgradeJobName"),
            Column<&UpgradeJobInfo::WeaponType>("WeaponType"),
            Column<&UpgradeJobInfo::mJobImage>("JobImage"),
            Column<&UpgradeJobInfo::mJobSkill>("JobSkill"),
            Column<&UpgradeJobInfo::Option1Type>("Option1Type"),
            Column<&UpgradeJobInfo::Option1Value>("Option1Value"),
            Column<&UpgradeJobInfo::Option2Type>("Option2Type"),
            Column<&UpgradeJobInfo::Option2Value>("Option2Value"),
            Column<&UpgradeJobInfo::Option3Type>("Option3Type"),
            Column<&UpgradeJobInfo::Option3Value>("Option3Value"),
            Column<&UpgradeJobInfo::Option4Type>("Option4Type"),
            Column<&UpgradeJobInfo::Option4Value>("Option4Value"),
        };
    }

private:
    Masked<std::string> mUpgradeJobID;
    Masked<std::string> mUpgradeJobName;
    Masked<std::string> mJobImage;
    Masked<std::string> mJobSkill;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, UpgradeJobInfo>;

class UpgradeJobInfoTable : public DataParser<std::string, UpgradeJobInfo> {
public:
    UpgradeJobInfoTable();
};
