#pragma once
// One buff or debuff.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class BuffInfo {
public:
    std::string BuffID() const { return mBuffID.Get(); }
    std::string BuffDESC() const { return mBuffDESC.Get(); }
    bool IsBuff = false;
    std::string BuffIcon() const { return mBuffIcon.Get(); }
    std::string BuffEffect() const { return mBuffEffect.Get(); }
    std::string BuffSound() const { return mBuffSound.Get(); }

private:
    friend class BuffInfoTable;

    Masked<std::string> mBuffID;
    Masked<std::string> mBuffDESC;
    Masked<std::string> mBuffIcon;
    Masked<std::string> mBuffEffect;
    Masked<std::string> mBuffSound;
};

class BuffInfoTable : public DataParser<std::string, BuffInfo> {
public:
    BuffInfoTable();

protected:
    void Parse() override;
};
