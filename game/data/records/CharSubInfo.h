#pragma once
// The look of one character, player or monster.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsLook.h"

// One member per column, in column order; masked columns are read through their getters.
class CharSubInfo {
public:
    std::string CharID() const { return mCharID.Get(); }
    std::string CharClass() const { return mCharClass.Get(); }
    std::string AnimationID() const { return mAnimationID.Get(); }
    std::string AnimationPath() const { return mAnimationPath.Get(); }
    std::string SlotID() const { return mSlotID.Get(); }
    std::string SpineID() const { return mSpineID.Get(); }
    std::string Skin() const { return mSkin.Get(); }
    std::string SkinHead() const { return mSkinHead.Get(); }
    eSubWeaponType SubWeaponType{};

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&CharSubInfo::mCharID>("CharID"),
            Column<&CharSubInfo::mCharClass>("CharClass"),
            Column<&CharSubInfo::mAnimationID>("AnimationID"),
            Column<&CharSubInfo::mAnimationPath>("AnimationPath"),
            Column<&CharSubInfo::mSlotID>("SlotID"),
            Column<&CharSubInfo::mSpineID>("SpineID"),
            Column<&CharSubInfo::mSkin>("Skin"),
            Column<&CharSubInfo::mSkinHead>("SkinHead"),
            Column<&CharSubInfo::SubWeaponType>("SubWeaponType"),
        };
    }

private:
    Masked<std::string> mCharID;
    Masked<std::string> mCharClass;
    Masked<std::string> mAnimationID;
    Masked<std::string> mAnimationPath;
    Masked<std::string> mSlotID;
    Masked<std::string> mSpineID;
    Masked<std::string> mSkin;
    Masked<std::string> mSkinHead;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, CharSubInfo>;

class CharSubInfoTable : public DataParser<std::string, CharSubInfo> {
public:
    CharSubInfoTable();
};
