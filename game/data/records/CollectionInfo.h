#pragma once
// One item collection.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class CollectionInfo {
public:
    std::string CollectionID() const { return mCollectionID.Get(); }
    eItemGrade CollectionType{};
    std::string CollectionName() const { return mCollectionName.Get(); }
    int DisplayNum() const { return mDisplayNum.Get(); }
    eOptionType OptionType{};
    float OptionValue = 0.0f;
    std::string CollectionItem1ID() const { return mCollectionItem1ID.Get(); }
    std::string CollectionItem2ID() const { return mCollectionItem2ID.Get(); }
    std::string CollectionItem3ID() const { return mCollectionItem3ID.Get(); }
    std::string CollectionItem4ID() const { return mCollectionItem4ID.Get(); }
    std::string CollectionItem5ID() const { return mCollectionItem5ID.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&CollectionInfo::mCollectionID>("CollectionID"),
            Column<&CollectionInfo::CollectionType>("CollectionType"),
            Column<&CollectionInfo::mCollectionName>("CollectionName"),
            Column<&CollectionInfo::mDisplayNum>("DisplayNum"),
            Column<&CollectionInfo::OptionType>("OptionType"),
            Column<&CollectionInfo::OptionValue>("OptionValue"),
            Column<&CollectionInfo::mCollectionItem1ID>("CollectionItem1ID"),
            Column<&CollectionInfo::mCollectionItem2ID>("CollectionItem2ID"),
            Column<&CollectionInfo::mCollectionItem3ID>("CollectionItem3ID"),
            Column<&CollectionInfo::mCollectionItem4ID>("CollectionItem4ID"),
            Column<&CollectionInfo::mCollectionItem5ID>("CollectionItem5ID"),
        };
    }

private:
    Masked<std::string> mCollectionID;
    Masked<std::string> mCollectionName;
    Masked<int> mDisplayNum;
    Masked<std::string> mCollectionItem1ID;
    Masked<std::string> mCollectionItem2ID;
    Masked<std::string> mCollectionItem3ID;
    Masked<std::string> mCollectionItem4ID;
    Masked<std::string> mCollectionItem5ID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, CollectionInfo>;

class CollectionInfoTable : public DataParser<std::string, CollectionInfo> {
public:
    CollectionInfoTable();
};
