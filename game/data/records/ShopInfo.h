#pragma once
// One shop row.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsItem.h"

// One member per column, in column order; masked columns are read through their getters.
class ShopInfo {
public:
    std::string ProductID() const { return mProductID.Get(); }
    eProductType ProductType{};
    int DisplayNum() const { return mDisplayNum.Get(); }
    std::string ProductName() const { return mProductName.Get(); }
    std::string ProductDescription() const { return mProductDescription.Get(); }
    std::string ProductIcon() const { return mProductIcon.Get(); }
    std::string ProductInfo() const { return mProductInfo.Get(); }
    eRecommendType RecommendType{};
    bool Only = false;
    eLimitedType LimitedType{};
    int LimitedValue() const { return mLimitedValue.Get(); }
    ePriceType PriceType{};
    int PriceValue() const { return mPriceValue.Get(); }
    float OnSale = 0.0f;
    std::string GachaID() const { return mGachaID.Get(); }
    int GachaCount() const { return mGachaCount.Get(); }
    int Gold() const { return mGold.Get(); }
    int ManaDust() const { return mManaDust.Get(); }
    std::string ProductValue() const { return mProductValue.Get(); }
    std::string CharID() const { return mCharID.Get(); }
    std::string Item1ID() const { return mItem1ID.Get(); }
    int Item1Num() const { return mItem1Num.Get(); }
    std::string Item2ID() const { return mItem2ID.Get(); }
    int Item2Num() const { return mItem2Num.Get(); }
    std::string Item3ID() const { return mItem3ID.Get(); }
    int Item3Num() const { return mItem3Num.Get(); }
    std::string Item4ID() const { return mItem4ID.Get(); }
    int Item4Num() const { return mItem4Num.Get(); }
    std::string Item5ID() const { return mItem5ID.Get(); }
    int Item5Num() const { return mItem5Num.Get(); }
    std::string Item6ID() const { return mItem6ID.Get(); }
    int Item6Num() const { return mItem6Num.Get(); }
    std::string Item7ID() const { return mItem7ID.Get(); }
    int Item7Num() const { return mItem7Num.Get(); }
    std::string Item8ID() const { return mItem8ID.Get(); }
    int Item8Num() const { return mItem8Num.Get(); }
    std::string Item9ID() const { return mItem9ID.Get(); }
    int Item9Num() const { return mItem9Num.Get(); }
    std::string Item10ID() const { return mItem10ID.Get(); }
    int Item10Num() const { return mItem10Num.Get(); }

private:
    friend class ShopInfoTable;

    Masked<std::string> mProductID;
    Masked<int> mDisplayNum;
    Masked<std::string> mProductName;
    Masked<std::string> mProductDescription;
    Masked<std::string> mProductIcon;
    Masked<std::string> mProductInfo;
    Masked<int> mLimitedValue;
    Masked<int> mPriceValue;
    Masked<std::string> mGachaID;
    Masked<int> mGachaCount;
    Masked<int> mGold;
    Masked<int> mManaDust;
    Masked<std::string> mProductValue;
    Masked<std::string> mCharID;
    Masked<std::string> mItem1ID;
    Masked<int> mItem1Num;
    Masked<std::string> mItem2ID;
    Masked<int> mItem2Num;
    Masked<std::string> mItem3ID;
    Masked<int> mItem3Num;
    Masked<std::string> mItem4ID;
    Masked<int> mItem4Num;
    Masked<std::string> mItem5ID;
    Masked<int> mItem5Num;
    Masked<std::string> mItem6ID;
    Masked<int> mItem6Num;
    Masked<std::string> mItem7ID;
    Masked<int> mItem7Num;
    Masked<std::string> mItem8ID;
    Masked<int> mItem8Num;
    Masked<std::string> mItem9ID;
    Masked<int> mItem9Num;
    Masked<std::string> mItem10ID;
    Masked<int> mItem10Num;
};

class ShopInfoTable : public DataParser<std::string, ShopInfo> {
public:
    ShopInfoTable();

protected:
    void Parse() override;
};
