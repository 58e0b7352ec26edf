#pragma once
// One skeleton and its placement.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "engine/base/Vector3.h"

// One member per column, in column order; masked columns are read through their getters.
class SpineInfo {
public:
    std::string SpineID() const { return mSpineID.Get(); }
    std::string SkeletonDataAsset() const { return mSkeletonDataAsset.Get(); }
    std::string SCName() const { return mSCName.Get(); }
    float HeightAim = 0.0f;
    engine::Vector3 Pos;
    float Scale = 0.0f;
    engine::Vector3 Rot;
    std::string BoneAim() const { return mBoneAim.Get(); }
    std::string BoneGun1() const { return mBoneGun1.Get(); }
    engine::Vector3 BoneGunPos1;
    std::string BoneGun2() const { return mBoneGun2.Get(); }
    engine::Vector3 BoneGunPos2;

private:
    friend class SpineInfoTable;

    Masked<std::string> mSpineID;
    Masked<std::string> mSkeletonDataAsset;
    Masked<std::string> mSCName;
    Masked<std::string> mBoneAim;
    Masked<std::string> mBoneGun1;
    Masked<std::string> mBoneGun2;
};

class SpineInfoTable : public DataParser<std::string, SpineInfo> {
public:
    SpineInfoTable();

protected:
    void Parse() override;
};
