#include "data/records/WeaponMasteryInfo.h"

#include <utility>

WeaponMasteryInfoTable::WeaponMasteryInfoTable() : DataParser("WeaponMasteryInfo") {}

void WeaponMasteryInfoTable::Parse() {
    WeaponMasteryInfo data;
    const int key = ToInt();
    data.Index = key;
    data.WeaponType = ToEnum<eWeaponType>();
    data.mMasteryLv.Set(ToInt());
    data.Option1Type = ToEnum<eOptionType>();
    data.Option1Value = ToFloat();
    data.Option2Type = ToEnum<eOptionType>();
    data.Option2Value = ToFloat();
    data.Option3Type = ToEnum<eOptionType>();
    data.Option3Value = ToFloat();
    data.Option4Type = ToEnum<eOptionType>();
    data.Option4Value = ToFloat();
    data.Option5Type = ToEnum<eOptionType>();
    data.Option5Value = ToFloat();
    data.Option6Type = ToEnum<eOptionType>();
    data.Option6Value = ToFloat();
    data.Option7Type = ToEnum<eOptionType>();
    data.Option7Value = ToFloat();
    AddData(key, std::move(data));
}
