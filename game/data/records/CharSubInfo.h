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

private:
    friend class CharSubInfoTable;

    Masked<std::string> mCharID;
    Masked<std::string> mCharClass;
    Masked<std::string> mAnimationID;
    Masked<std::string> mAnimationPath;
    Masked<std::string> mSlotID;
    Masked<std::string> mSpineID;
    Masked<std::string> mSkin;
    Masked<std::string> mSkinHead;
};

class CharSubInfoTable : public DataParser<std::string, CharSubInfo> {
public:
    CharSubInfoTable();

protected:
    void Parse() override;
};
