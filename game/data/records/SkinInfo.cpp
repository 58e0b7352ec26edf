#include "data/records/SkinInfo.h"

#include <utility>

SkinInfoTable::SkinInfoTable() : DataParser("SkinInfo") {}

void SkinInfoTable::Parse() {
    SkinInfo data;
    const std::optional<std::string> key = ToStr();
    data.mSkinResource.Set(key.value_or(std::string()));
    data.mHelmet.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}
