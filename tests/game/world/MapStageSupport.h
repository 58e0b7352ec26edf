#pragma once
// What a map test's stage scene needs before its map is built: the drawing layers, the
// collection cache, the weather, day and night, decoration and map templates.

#include "core/GameCtrl.h"
#include "core/ProjectLayers.h"
#include "core/SpriteCollectionManager.h"
#include "world/DayNightEffects.h"
#include "world/DecorationTemplates.h"
#include "world/MapTemplates.h"
#include "world/SortingLayerUtil.h"
#include "world/WeatherEffects.h"

namespace map_test {

inline void RegisterStageTemplates() {
    GameCtrl::Reset();
    ProjectLayers::Define();
    SortingLayerUtil::Init();
    SpriteCollectionManager::RegisterTemplate();
    WeatherEffects::RegisterTemplate();
    DayNightEffects::RegisterTemplate();
    RegisterDecorationTemplates();
    RegisterMapTemplates();
}

}  // namespace map_test
