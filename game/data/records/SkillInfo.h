#pragma once
// One character or job skill.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class SkillInfo {
public:
    std::string SkillID() const { return mSkillID.Get(); }
    std::string SkillName() const { return mSkillName.Get(); }
    std::string Icon() const { return mIcon.Get(); }
    std::string Description() const { return mDescription.Get(); }
    std::string SkillSound() const { return mSkillSound.Get(); }
    float CoolTime = 0.0f;
    float Duration = 0.0f;
    int RecoveryHP() const { return mRecoveryHP.Get(); }
    std::string SummonID() const { return mSummonID.Get(); }
    std::string BuffID() const { return mBuffID.Get(); }
    eOptionType Option1Type{};
    float Option1Value = 0.0f;
    eOptionType Option2Type{};
    float Option2Value = 0.0f;
    eOptionType Option3Type{};
    float Option3Value = 0.0f;
    eSpecialSkill SpecialSkill{};
    float SpecialSkillValue = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&SkillInfo::mSkillID>("SkillID"),
            Column<&SkillInfo::mSkillName>("SkillName"),
            Column<&SkillInfo::mIcon>("Icon"),
            Column<&SkillInfo::mDescription>("Description"),
            Column<&SkillInfo::mSkillSound>("SkillSound"),
            Column<&SkillInfo::CoolTime>("CoolTime"),
            Column<&SkillInfo::Duration>("Duration"),
            Column<&SkillInfo::mRecoveryHP>("RecoveryHP"),
            Column<&SkillInfo::mSummonID>("SummonID"),
            Column<&SkillInfo::mBuffID>("BuffID"),
            Column<&SkillInfo::Option1Type>("Option1Type"),
            Column<&SkillInfo::Option1Value>("Option1Value"),
            Column<&SkillInfo::Option2Type>("Option2Type"),
            Column<&SkillInfo::Option2Value>("Option2Value"),
            Column<&SkillInfo::Option3Type>("Option3Type"),
            Column<&SkillInfo::Option3Value>("Option3Value"),
            Column<&SkillInfo::SpecialSkill>("SpecialSkill"),
            Column<&SkillInfo::SpecialSkillValue>("SpecialSkillValue"),
        };
    }

private:
    Masked<std::string> mSkillID;
    Masked<std::string> mSkillName;
    Masked<std::string> mIcon;
    Masked<std::string> mDescription;
    Masked<std::string> mSkillSound;
    Masked<int> mRecoveryHP;
    Masked<std::string> mSummonID;
    Masked<std::string> mBuffID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, SkillInfo>;

class SkillInfoTable : public DataParser<std::string, SkillInfo> {
public:
    SkillInfoTable();
};
