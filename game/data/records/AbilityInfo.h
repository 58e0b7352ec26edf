#pragma once
// Name and icon of a stat option.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class AbilityInfo {
public:
    eOptionType OptionType{};
    std::string Name() const { return mName.Get(); }
    std::string Icon() const { return mIcon.Get(); }

private:
    friend class AbilityInfoTable;

    Masked<std::string> mName;
    Masked<std::string> mIcon;
};

class AbilityInfoTable : public DataParser<eOptionType, AbilityInfo> {
public:
    AbilityInfoTable();

protected:
    void Parse() override;
};
