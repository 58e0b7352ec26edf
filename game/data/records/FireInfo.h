#pragma once
// One projectile slot of a fire pattern.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsWeapon.h"
#include "engine/base/Vector3.h"

// One member per column, in column order; masked columns are read through their getters.
class FireInfo {
public:
    int Index = 0;
    std::string FireID() const { return mFireID.Get(); }
    int Num() const { return mNum.Get(); }
    bool IsFixLocation = false;
    eFireBone FireBone{};
    engine::Vector3 Location;
    bool IsFixAngle = false;
    float Angle = 0.0f;
    float AngleRand = 0.0f;
    std::string ProjectileID() const { return mProjectileID.Get(); }
    float ProjectileDmgRate = 0.0f;
    std::string MonsterID() const { return mMonsterID.Get(); }

private:
    friend class FireInfoTable;

    Masked<std::string> mFireID;
    Masked<int> mNum;
    Masked<std::string> mProjectileID;
    Masked<std::string> mMonsterID;
};

class FireInfoTable : public DataParser<int, FireInfo> {
public:
    FireInfoTable();

protected:
    void Parse() override;
};
