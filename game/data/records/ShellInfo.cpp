#include "data/records/ShellInfo.h"

#include <utility>

ShellInfoTable::ShellInfoTable() : DataParser("ShellInfo") {}

void ShellInfoTable::Parse() {
    ShellInfo data;
    const std::optional<std::string> key = ToStr();
    data.mShellID.Set(key.value_or(std::string()));
    data.ShellType = ToEnum<eShellType>();
    data.mResource.Set(ToStr().value_or(std::string()));
    data.Sound = ToStringArray();
    data.Scale = ToFloat();
    data.mSorting.Set(ToInt());
    AddData(key, std::move(data));
}
