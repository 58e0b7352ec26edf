#include "data/records/SkillInfo.h"

#include <utility>

SkillInfoTable::SkillInfoTable() : DataParser("SkillInfo") {}

void SkillInfoTable::Parse() {
    SkillInfo data;
    const std::optional<std::string> key = ToStr();
    data.mSkillID.Set(key.value_or(std::string()));
    data.mSkillName.Set(ToStr().value_or(std::string()));
    data.mIcon.Set(ToStr().value_or(std::string()));
    data.mDescription.Set(ToStr().value_or(std::string()));
    data.mSkillSound.Set(ToStr().value_or(std::string()));
    data.CoolTime = ToFloat();
    data.Duration = ToFloat();
    data.mRecoveryHP.Set(ToInt());
    data.mSummonID.Set(ToStr().value_or(std::string()));
    data.mBuffID.Set(ToStr().value_or(std::string()));
    data.Option1Type = ToEnum<eOptionType>();
    data.Option1Value = ToFloat();
    data.Option2Type = ToEnum<eOptionType>();
    data.Option2Value = ToFloat();
    data.Option3Type = ToEnum<eOptionType>();
    data.Option3Value = ToFloat();
    data.SpecialSkill = ToEnum<eSpecialSkill>();
    data.SpecialSkillValue = ToFloat();
    AddData(key, std::move(data));
}
