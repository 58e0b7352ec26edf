#pragma once
// DayNightEffects: the stage's day or night. At night the scene's light drops to a tenth
// in NightColor and the player character's point light comes on (range 12, intensity 2);
// by day the light is full and white (the picture as drawn) and the point light off. The map loader sets the map's mode, the stage's
// start hands over the player's light. Missing lights are skipped.

#include "core/Singleton.h"
#include "engine/base/Color.h"
#include "engine/object/Ref.h"

namespace engine {
class DirectionalLight;
class PointLight;
}  // namespace engine

class DayNightEffects final : public Singleton<DayNightEffects> {
public:
    engine::Ref<engine::DirectionalLight> DirectionalLight;
    engine::Ref<engine::PointLight> MainPointLight;
    bool Night = false;
    // the scene light's colour at night (set on the template)
    engine::Color NightColor = engine::Color::white();

    void Set(bool night);
    // The new light follows the current mode at once.
    void SetPoint(engine::PointLight* light);
    void UpdateEffects() { Set(Night); }
    void SetDirectional(float intensity);
    // when enabling, also the light's range and intensity
    void SetPoint(bool enabled, float range, float intensity);

    // "Prefab/DayNightEffects": the manager with the scene light, a pale moonlight in colour
    // (full daylight shows it not at all)
    static void RegisterTemplate();
};
