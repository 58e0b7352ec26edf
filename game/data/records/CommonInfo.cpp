#include "data/records/CommonInfo.h"

#include <utility>

CommonInfoTable::CommonInfoTable() : DataParser("CommonInfo") {}

void CommonInfoTable::Parse() {
    CommonInfo data;
    const std::optional<std::string> key = ToStr();
    data.mCommonID.Set(key.value_or(std::string()));
    data.Value = ToFloat();
    AddData(key, std::move(data));
}
