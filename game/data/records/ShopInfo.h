/*
 * Describes a product on sale as one flat record: how it is shown, its limit and price, and what
 * it contains, including ten numbered item slots. The row reader fills the record from the list in
 * Columns, after which masked values are read through getters and the remaining seven columns as
 * public fields. Related columns are tied together only by their names, so callers combine a type
 * with its value, or an item id with its count, themselves. The table type at the end binds the
 * record to a string key.
 */
#pragma once
// One shop row.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsItem.h"

// One member per column, in column order; masked columns are read through their getters.
class ShopInfo {
public:
    // The key column, which gives the table its std::string key type. IAP_ID further down is a
    // different id and plays no part in the key.
    std::string ProductID() const { return mProductID.Get(); }
    // Value-initialized by the braces, as are the other three enum fields, so an unfilled record
    // never holds an indeterminate enum.
    eProductType ProductType{};
    // A separate column from the key, so a row's number can change without affecting the id it is
    // found by.
    int DisplayNum() const { return mDisplayNum.Get(); }
    std::string ProductName() const { return mProductName.Get(); }
    std::string ProductDescription() const { return mProductDescription.Get(); }
    std::string ProductIcon() const { return mProductIcon.Get(); }
    std::string ProductInfo() const { return mProductInfo.Get(); }
    eRecommendType RecommendType{};
    bool Only = false;
    eLimitedType LimitedType{};
    // Read together with LimitedType, but by a different route: the type is a public field and
    // this value a masked int behind a getter. PriceType and PriceValue are split in the same way.
    int LimitedValue() const { return mLimitedValue.Get(); }
    // the row's product id in the platform store; read and carried, used by no purchase here
    std::string IAP_ID;
    ePriceType PriceType{};
    int PriceValue() const { return mPriceValue.Get(); }
    // A float and not a flag, despite how the name reads; it is 0.0f until a row is read.
    float OnSale = 0.0f;
    std::string GachaID() const { return mGachaID.Get(); }
    int GachaCount() const { return mGachaCount.Get(); }
    // Gold and mana dust have int columns of their own and take up none of the ten item slots.
    int Gold() const { return mGold.Get(); }
    int ManaDust() const { return mManaDust.Get(); }
    // Text, unlike LimitedValue and PriceValue, which are ints; arithmetic on it needs a
    // conversion first.
    std::string ProductValue() const { return mProductValue.Get(); }
    std::string CharID() const { return mCharID.Get(); }
    // First of ten slots, each an id with a count. They are separate members, so a loop over them
    // needs its own list of getters, and an eleventh slot would need two masked fields, two
    // getters and two entries in Columns.
    std::string Item1ID() const { return mItem1ID.Get(); }
    // The count for Item1ID. Id and count are independent columns, so nothing in the record forces
    // the count to zero when the id is empty.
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

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // The 41 entries are 21 product columns followed by 10 times 2 for the item slots. Plain
        // and masked members mix in one list, and the member pointer in each entry carries the
        // type of its column, so changing a member's type also changes what the reader is asked to
        // fill.
        return std::tuple{
            Column<&ShopInfo::mProductID>("ProductID"),
            Column<&ShopInfo::ProductType>("ProductType"),
            Column<&ShopInfo::mDisplayNum>("DisplayNum"),
            Column<&ShopInfo::mProductName>("ProductName"),
            Column<&ShopInfo::mProductDescription>("ProductDescription"),
            Column<&ShopInfo::mProductIcon>("ProductIcon"),
            Column<&ShopInfo::mProductInfo>("ProductInfo"),
            Column<&ShopInfo::RecommendType>("RecommendType"),
            Column<&ShopInfo::Only>("Only"),
            Column<&ShopInfo::LimitedType>("LimitedType"),
            Column<&ShopInfo::mLimitedValue>("LimitedValue"),
            Column<&ShopInfo::IAP_ID>("IAP_ID"),
            Column<&ShopInfo::PriceType>("PriceType"),
            Column<&ShopInfo::mPriceValue>("PriceValue"),
            Column<&ShopInfo::OnSale>("OnSale"),
            Column<&ShopInfo::mGachaID>("GachaID"),
            Column<&ShopInfo::mGachaCount>("GachaCount"),
            Column<&ShopInfo::mGold>("Gold"),
            Column<&ShopInfo::mManaDust>("ManaDust"),
            Column<&ShopInfo::mProductValue>("ProductValue"),
            Column<&ShopInfo::mCharID>("CharID"),
            Column<&ShopInfo::mItem1ID>("Item1ID"),
            Column<&ShopInfo::mItem1Num>("Item1Num"),
            Column<&ShopInfo::mItem2ID>("Item2ID"),
            Column<&ShopInfo::mItem2Num>("Item2Num"),
            Column<&ShopInfo::mItem3ID>("Item3ID"),
            Column<&ShopInfo::mItem3Num>("Item3Num"),
            Column<&ShopInfo::mItem4ID>("Item4ID"),
            Column<&ShopInfo::mItem4Num>("Item4Num"),
            Column<&ShopInfo::mItem5ID>("Item5ID"),
            Column<&ShopInfo::mItem5Num>("Item5Num"),
            Column<&ShopInfo::mItem6ID>("Item6ID"),
            Column<&ShopInfo::mItem6Num>("Item6Num"),
            Column<&ShopInfo::mItem7ID>("Item7ID"),
            Column<&ShopInfo::mItem7Num>("Item7Num"),
            Column<&ShopInfo::mItem8ID>("Item8ID"),
            Column<&ShopInfo::mItem8Num>("Item8Num"),
            Column<&ShopInfo::mItem9ID>("Item9ID"),
            Column<&ShopInfo::mItem9Num>("Item9Num"),
            Column<&ShopInfo::mItem10ID>("Item10ID"),
            Column<&ShopInfo::mItem10Num>("Item10Num"),
        };
    }

private:
    // The 34 masked fields follow the column order for easy comparison, but only Columns fixes
    // that order. A field added here without an entry there gets no column and keeps its default
    // value.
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
    // Masked per slot and not as a pair, so reading one item takes two getter calls.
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

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, ShopInfo>;

// Inherits everything but its constructor, which supplies the table name, so creating the table
// needs no argument.
class ShopInfoTable : public DataParser<std::string, ShopInfo> {
public:
    ShopInfoTable();
};
