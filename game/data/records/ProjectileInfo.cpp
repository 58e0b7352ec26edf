#include "data/records/ProjectileInfo.h"

#include <utility>

ProjectileInfoTable::ProjectileInfoTable() : DataParser("ProjectileInfo") {}

void ProjectileInfoTable::Parse() {
    ProjectileInfo data;
    const std::optional<std::string> key = ToStr();
    data.mProjectileID.Set(key.value_or(std::string()));
    data.ProjectileType = ToEnum<eProjectileType>();
    data.mImage.Set(ToStr().value_or(std::string()));
    data.Scale = ToFloat();
    data.IsCollision = ToBool();
    data.IsFireFixRotate = ToBool();
    data.Rotate = ToFloat();
    data.IsShadow = ToBool();
    data.ShadowScale = ToFloat();
    data.MoveType = ToEnum<eProjectileMoveType>();
    data.ThrowHeight = ToFloat();
    data.Speed = ToFloat();
    data.Accel = ToFloat();
    data.AccelStartTime = ToFloat();
    data.AccelEndTime = ToFloat();
    data.Piercing = ToBool();
    data.Duration = ToFloat();
    data.GuidedStartTime = ToFloat();
    data.GuidedEndTime = ToFloat();
    data.GuidedAngle = ToFloat();
    data.mHitFX.Set(ToStr().value_or(std::string()));
    data.HitFXScale = ToFloat();
    data.mHitSound.Set(ToStr().value_or(std::string()));
    data.IsExplosion = ToBool();
    data.mExplosionFX.Set(ToStr().value_or(std::string()));
    data.mExplosionSound.Set(ToStr().value_or(std::string()));
    data.ExplosionFXScale = ToFloat();
    data.mIsExploRangeMin.Set(ToInt());
    data.mIsExploRangeMax.Set(ToInt());
    data.IsExploDmgMin = ToFloat();
    data.IsExploDmgMax = ToFloat();
    data.CamSRangeMin = ToFloat();
    data.CamSRangeMax = ToFloat();
    data.CamSPowerMin = ToFloat();
    data.CamSPowerMax = ToFloat();
    data.CamSDuration = ToFloat();
    data.IsGroundDmg = ToBool();
    data.mGroundFX.Set(ToStr().value_or(std::string()));
    data.mGroundDmgRange.Set(ToInt());
    data.GroundDmg = ToFloat();
    data.GroundDmgDuration = ToFloat();
    data.IsDeBuff = ToBool();
    data.mBuffID.Set(ToStr().value_or(std::string()));
    data.DotDmg = ToFloat();
    data.DotDmgDuration = ToFloat();
    data.ParalysisDuration = ToFloat();
    data.IsFireProjectile = ToBool();
    data.FireTime = ToFloat();
    data.IsLoopFIre = ToBool();
    data.mAddFireID.Set(ToStr().value_or(std::string()));
    data.IsExFireProjectile = ToBool();
    data.mExAddFireID.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}
