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

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&FireInfo::Index>("Index"),
            Column<&FireInfo::mFireID>("FireID"),
            Column<&FireInfo::mNum>("Num"),
            Column<&FireInfo::IsFixLocation>("IsFixLocation"),
            Column<&FireInfo::FireBone>("FireBone"),
            Column<&FireInfo::Location>("Location"),
            Column<&FireInfo::IsFixAngle>("IsFixAngle"),
            Column<&FireInfo::Angle>("Angle"),
            Column<&FireInfo::AngleRand>("AngleRand"),
            Column<&FireInfo::mProjectileID>("ProjectileID"),
            Column<&FireInfo::ProjectileDmgRate>("ProjectileDmgRate"),
            Column<&FireInfo::mMonsterID>("MonsterID"),
        };
    }

private:
    Masked<std::string> mFireID;
    Masked<int> mNum;
    Masked<std::string> mProjectileID;
    Masked<std::string> mMonsterID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, FireInfo>;

class FireInfoTable : public DataParser<int, FireInfo> {
public:
    FireInfoTable();
};
