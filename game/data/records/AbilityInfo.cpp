#include "data/records/AbilityInfo.h"

#include <utility>

AbilityInfoTable::AbilityInfoTable() : DataParser("AbilityInfo") {}

void AbilityInfoTable::Parse() {
    AbilityInfo data;
    const eOptionType key = ToEnum<eOptionType>();
    data.OptionType = key;
    data.mName.Set(ToStr().value_or(std::string()));
    data.mIcon.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}
