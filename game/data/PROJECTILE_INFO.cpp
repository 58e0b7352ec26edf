/*
 * Looks up projectile rows and works out how strongly a blast shakes the camera at a given
 * distance.
 */
#include "data/PROJECTILE_INFO.h"

#include "core/UtilRandom.h"
#include "data/TableAccess.h"
#include "engine/base/Mathf.h"

ProjectileInfoTable* PROJECTILE_INFO::Table() {
    return DataManager::Find<ProjectileInfoTable>();
}

int PROJECTILE_INFO::Total() {
    return table_access::Total<ProjectileInfoTable>();
}

bool PROJECTILE_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}

const ProjectileInfo* PROJECTILE_INFO::Get(std::string_view id) {
    return table_access::Get<ProjectileInfoTable>(id);
}

float PROJECTILE_INFO::GetCamSPower(const ProjectileInfo& data, float distance) {
    // Written as a negated test so that a NaN duration also counts as no shake.
    if (!(data.CamSDuration > 0.0f)) {
        return 0.0f;
    }
    const float inner = data.CamSRangeMin * 0.01f;
    const float outer = data.CamSRangeMax * 0.01f;
    if (distance < inner) {
        return data.CamSPowerMax;
    }
    if (!Util::Compare(distance, inner, outer)) {
        return 0.0f;
    }
    // An empty band (equal ranges) has no slope: the distance is the inner one.
    const float span = outer - inner;
    // The guard avoids dividing zero by zero when both ranges are equal. With ranges 200 and 600
    // the band runs from 2 to 6 units, so distance 4 gives t 0.5, halfway between the two powers.
    const float t = span > 0.0f ? engine::Mathf::Clamp01((distance - inner) / span) : 0.0f;
    return data.CamSPowerMax + t * (data.CamSPowerMin - data.CamSPowerMax);
}
