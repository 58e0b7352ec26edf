#pragma once
// The helmet of a skin.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class SkinInfo {
public:
    std::string SkinResource() const { return mSkinResource.Get(); }
    std::string Helmet() const { return mHelmet.Get(); }

private:
    friend class SkinInfoTable;

    Masked<std::string> mSkinResource;
    Masked<std::string> mHelmet;
};

class SkinInfoTable : public DataParser<std::string, SkinInfo> {
public:
    SkinInfoTable();

protected:
    void Parse() override;
};
