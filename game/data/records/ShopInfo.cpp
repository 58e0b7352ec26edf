#include "data/records/ShopInfo.h"

#include <utility>

ShopInfoTable::ShopInfoTable() : DataParser("ShopInfo") {}

void ShopInfoTable::Parse() {
    ShopInfo data;
    const std::optional<std::string> key = ToStr();
    data.mProductID.Set(key.value_or(std::string()));
    data.ProductType = ToEnum<eProductType>();
    data.mDisplayNum.Set(ToInt());
    data.mProductName.Set(ToStr().value_or(std::string()));
    data.mProductDescription.Set(ToStr().value_or(std::string()));
    data.mProductIcon.Set(ToStr().value_or(std::string()));
    data.mProductInfo.Set(ToStr().value_or(std::string()));
    data.RecommendType = ToEnum<eRecommendType>();
    data.Only = ToBool();
    data.LimitedType = ToEnum<eLimitedType>();
    data.mLimitedValue.Set(ToInt());
    ToStr();  // a cell without a member
    data.PriceType = ToEnum<ePriceType>();
    data.mPriceValue.Set(ToInt());
    data.OnSale = ToFloat();
    data.mGachaID.Set(ToStr().value_or(std::string()));
    data.mGachaCount.Set(ToInt());
    data.mGold.Set(ToInt());
    data.mManaDust.Set(ToInt());
    data.mProductValue.Set(ToStr().value_or(std::string()));
    data.mCharID.Set(ToStr().value_or(std::string()));
    data.mItem1ID.Set(ToStr().value_or(std::string()));
    data.mItem1Num.Set(ToInt());
    data.mItem2ID.Set(ToStr().value_or(std::string()));
    data.mItem2Num.Set(ToInt());
    data.mItem3ID.Set(ToStr().value_or(std::string()));
    data.mItem3Num.Set(ToInt());
    data.mItem4ID.Set(ToStr().value_or(std::string()));
    data.mItem4Num.Set(ToInt());
    data.mItem5ID.Set(ToStr().value_or(std::string()));
    data.mItem5Num.Set(ToInt());
    data.mItem6ID.Set(ToStr().value_or(std::string()));
    data.mItem6Num.Set(ToInt());
    data.mItem7ID.Set(ToStr().value_or(std::string()));
    data.mItem7Num.Set(ToInt());
    data.mItem8ID.Set(ToStr().value_or(std::string()));
    data.mItem8Num.Set(ToInt());
    data.mItem9ID.Set(ToStr().value_or(std::string()));
    data.mItem9Num.Set(ToInt());
    data.mItem10ID.Set(ToStr().value_or(std::string()));
    data.mItem10Num.Set(ToInt());
    AddData(key, std::move(data));
}
