#include "data/records/TraningInfo.h"

#include <utility>

TraningInfoTable::TraningInfoTable() : DataParser("TraningInfo") {}

void TraningInfoTable::Parse() {
    TraningInfo data;
    const std::optional<std::string> key = ToStr();
    data.mTraningID.Set(key.value_or(std::string()));
    data.TraningStats = ToEnum<eOptionType>();
    data.TraningGrade = ToEnum<eItemGrade>();
    data.mTraningMaxLv.Set(ToInt());
    data.IsLock = ToBool();
    data.UnlockType = ToEnum<eItemGrade>();
    data.mUnlockValue.Set(ToInt());
    AddData(key, std::move(data));
}
