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

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&SpineInfo::mSpineID>("SpineID"),
            Column<&SpineInfo::mSkeletonDataAsset>("SkeletonDataAsset"),
            Column<&SpineInfo::mSCName>("SCName"),
            Column<&SpineInfo::HeightAim>("HeightAim"),
            Column<&SpineInfo::Pos>("Pos"),
            Column<&SpineInfo::Scale>("Scale"),
            Column<&SpineInfo::Rot>("Rot"),
            Column<&SpineInfo::mBoneAim>("BoneAim"),
            Column<&SpineInfo::mBoneGun1>("BoneGun1"),
            Column<&SpineInfo::BoneGunPos1>("BoneGunPos1"),
            Column<&SpineInfo::mBoneGun2>("BoneGun2"),
            Column<&SpineInfo::BoneGunPos2>("BoneGunPos2"),
        };
    }

private:
    Masked<std::string> mSpineID;
    Masked<std::string> mSkeletonDataAsset;
    Masked<std::string> mSCName;
    Masked<std::string> mBoneAim;
    Masked<std::string> mBoneGun1;
    Masked<std::string> mBoneGun2;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, SpineInfo>;

class SpineInfoTable : public DataParser<std::string, SpineInfo> {
public:
    SpineInfoTable();
};
