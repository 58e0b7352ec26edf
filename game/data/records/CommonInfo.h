#pragma once
// One named game constant.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class CommonInfo {
public:
    std::string CommonID() const { return mCommonID.Get(); }
    float Value = 0.0f;

private:
    friend class CommonInfoTable;

    Masked<std::string> mCommonID;
};

class CommonInfoTable : public DataParser<std::string, CommonInfo> {
public:
    CommonInfoTable();

protected:
    void Parse() override;
};
