#include "data/records/CollectionInfo.h"

#include <utility>

CollectionInfoTable::CollectionInfoTable() : DataParser("CollectionInfo") {}

void CollectionInfoTable::Parse() {
    CollectionInfo data;
    const std::optional<std::string> key = ToStr();
    data.mCollectionID.Set(key.value_or(std::string()));
    data.CollectionType = ToEnum<eItemGrade>();
    data.mCollectionName.Set(ToStr().value_or(std::string()));
    data.mDisplayNum.Set(ToInt());
    data.OptionType = ToEnum<eOptionType>();
    data.OptionValue = ToFloat();
    data.mCollectionItem1ID.Set(ToStr().value_or(std::string()));
    data.mCollectionItem2ID.Set(ToStr().value_or(std::string()));
    data.mCollectionItem3ID.Set(ToStr().value_or(std::string()));
    data.mCollectionItem4ID.Set(ToStr().value_or(std::string()));
    data.mCollectionItem5ID.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}
