#pragma once
// The atlas of one sprite.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class SpriteInfo {
public:
    std::string Id() const { return mId.Get(); }
    std::string Atlas() const { return mAtlas.Get(); }

private:
    friend class SpriteInfoTable;

    Masked<std::string> mId;
    Masked<std::string> mAtlas;
};

class SpriteInfoTable : public DataParser<std::string, SpriteInfo> {
public:
    SpriteInfoTable();

protected:
    void Parse() override;
};
