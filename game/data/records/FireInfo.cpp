#include "data/records/FireInfo.h"

#include <utility>

FireInfoTable::FireInfoTable() : DataParser("FireInfo") {}

void FireInfoTable::Parse() {
    FireInfo data;
    const int key = ToInt();
    data.Index = key;
    data.mFireID.Set(ToStr().value_or(std::string()));
    data.mNum.Set(ToInt());
    data.IsFixLocation = ToBool();
    data.FireBone = ToEnum<eFireBone>();
    data.Location = ToVector3();
    data.IsFixAngle = ToBool();
    data.Angle = ToFloat();
    data.AngleRand = ToFloat();
    data.mProjectileID.Set(ToStr().value_or(std::string()));
    data.ProjectileDmgRate = ToFloat();
    data.mMonsterID.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}
