#pragma once
// One animation clip of a clip set.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsLook.h"

// One member per column, in column order; masked columns are read through their getters.
class CharAnimInfo {
public:
    int Index = 0;
    std::string AnimationID() const { return mAnimationID.Get(); }
    eAnimClipType AnimClipType{};
    std::string Value() const { return mValue.Get(); }

private:
    friend class CharAnimInfoTable;

    Masked<std::string> mAnimationID;
    Masked<std::string> mValue;
};

class CharAnimInfoTable : public DataParser<int, CharAnimInfo> {
public:
    CharAnimInfoTable();

protected:
    void Parse() override;
};
