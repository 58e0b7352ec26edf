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

private:
    friend class CollectionInfoTable;

    Masked<std::string> mCollectionID;
    Masked<std::string> mCollectionName;
    Masked<int> mDisplayNum;
    Masked<std::string> mCollectionItem1ID;
    Masked<std::string> mCollectionItem2ID;
    Masked<std::string> mCollectionItem3ID;
    Masked<std::string> mCollectionItem4ID;
    Masked<std::string> mCollectionItem5ID;
};

class CollectionInfoTable : public DataParser<std::string, CollectionInfo> {
public:
    CollectionInfoTable();

protected:
    void Parse() override;
};
