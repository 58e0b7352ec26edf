#pragma once
// One difficulty.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class DifficultyInfo {
public:
    std::string DifficultyID() const { return mDifficultyID.Get(); }
    std::string DifficultyName() const { return mDifficultyName.Get(); }
    std::string DifficultyIcon() const { return mDifficultyIcon.Get(); }

private:
    friend class DifficultyInfoTable;

    Masked<std::string> mDifficultyID;
    Masked<std::string> mDifficultyName;
    Masked<std::string> mDifficultyIcon;
};

class DifficultyInfoTable : public DataParser<std::string, DifficultyInfo> {
public:
    DifficultyInfoTable();

protected:
    void Parse() override;
};
