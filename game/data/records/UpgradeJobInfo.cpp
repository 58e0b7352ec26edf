#include "data/records/UpgradeJobInfo.h"

#include <utility>

UpgradeJobInfoTable::UpgradeJobInfoTable() : DataParser("UpgradeJobInfo") {}

void UpgradeJobInfoTable::Parse() {
    UpgradeJobInfo data;
    const std::optional<std::string> key = ToStr();
    data.mUpgradeJobID.Set(key.value_or(std::string()));
    data.mUpgradeJobName.Set(ToStr().value_or(std::string()));
    data.WeaponType = ToEnum<eWeaponType>();
    data.mJobImage.Set(ToStr().value_or(std::string()));
    data.mJobSkill.Set(ToStr().value_or(std::string()));
    data.Option1Type = ToEnum<eOptionType>();
    data.Option1Value = ToFloat();
    data.Option2Type = ToEnum<eOptionType>();
    data.Option2Value = ToFloat();
    data.Option3Type = ToEnum<eOptionType>();
    data.Option3Value = ToFloat();
    data.Option4Type = ToEnum<eOptionType>();
    data.Option4Value = ToFloat();
    AddData(key, std::move(data));
}
