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

private:
    friend class UpgradeJobInfoTable;

    Masked<std::string> mUpgradeJobID;
    Masked<std::string> mUpgradeJobName;
    Masked<std::string> mJobImage;
    Masked<std::string> mJobSkill;
};

class UpgradeJobInfoTable : public DataParser<std::string, UpgradeJobInfo> {
public:
    UpgradeJobInfoTable();

protected:
    void Parse() override;
};
