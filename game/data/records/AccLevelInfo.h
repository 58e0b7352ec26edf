#pragma once
// Accessory levels.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class AccLevelInfo {
public:
    int Level() const { return mLevel.Get(); }
    int Stock() const { return mStock.Get(); }
    int Optic() const { return mOptic.Get(); }
    int Grip() const { return mGrip.Get(); }
    int Muzzle() const { return mMuzzle.Get(); }

private:
    friend class AccLevelInfoTable;

    Masked<int> mLevel;
    Masked<int> mStock;
    Masked<int> mOptic;
    Masked<int> mGrip;
    Masked<int> mMuzzle;
};

class AccLevelInfoTable : public DataParser<int, AccLevelInfo> {
public:
    AccLevelInfoTable();

protected:
    void Parse() override;
};
