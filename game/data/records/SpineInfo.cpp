#include "data/records/SpineInfo.h"

#include <utility>

SpineInfoTable::SpineInfoTable() : DataParser("SpineInfo") {}

void SpineInfoTable::Parse() {
    SpineInfo data;
    const std::optional<std::string> key = ToStr();
    data.mSpineID.Set(key.value_or(std::string()));
    data.mSkeletonDataAsset.Set(ToStr().value_or(std::string()));
    data.mSCName.Set(ToStr().value_or(std::string()));
    data.HeightAim = ToFloat();
    data.Pos = ToVector3();
    data.Scale = ToFloat();
    data.Rot = ToVector3();
    data.mBoneAim.Set(ToStr().value_or(std::string()));
    data.mBoneGun1.Set(ToStr().value_or(std::string()));
    data.BoneGunPos1 = ToVector3();
    data.mBoneGun2.Set(ToStr().value_or(std::string()));
    data.BoneGunPos2 = ToVector3();
    AddData(key, std::move(data));
}
