#pragma once
// Reads the projectile table.

#include <string_view>

#include "data/records/ProjectileInfo.h"

class PROJECTILE_INFO {
public:
    static ProjectileInfoTable* Table();
    static int Total();
    // False for an empty id; otherwise whether a row has that key.
    static bool Valid(std::string_view id);
    static const ProjectileInfo* Get(std::string_view id);

    // effect and sound columns: an empty one means none
    static bool UseExplosionFX(const ProjectileInfo& data) { return !data.ExplosionFX().empty(); }
    static bool UseExplosionSound(const ProjectileInfo& data) { return !data.ExplosionSound().empty(); }
    static bool UseHitFX(const ProjectileInfo& data) { return !data.HitFX().empty(); }
    static bool UseHitSound(const ProjectileInfo& data) { return !data.HitSound().empty(); }

    // The camera-shake strength at a distance (world units) from the blast: CamSPowerMax
    // inside the inner range, falling linearly to CamSPowerMin at the outer range, 0 beyond
    // it or when the row does not shake (CamSDuration not above 0). The ranges are in
    // hundredths of a unit. Equal ranges give CamSPowerMax at that distance.
    static float GetCamSPower(const ProjectileInfo& data, float distance);
};
