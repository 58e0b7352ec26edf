#pragma once
// WeatherEffects: the stage's rain or snow. Both effect objects come from the scene's
// template and start off; the map loader sets the map's weather. On the low quality
// setting (Enabled false) no weather is ever shown.

#include "core/Singleton.h"
#include "data/EnumsMap.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class WeatherEffects final : public Singleton<WeatherEffects> {
public:
    // set by the stage to whether the high quality is chosen
    static inline bool Enabled = true;

    engine::Ref<engine::GameObject> RainObj;
    engine::Ref<engine::GameObject> SnowObj;
    eWeatherType CurWeatherType = eWeatherType::None;

    // Switches to the weather's object; the same weather again changes nothing unless forced.
    void Set(eWeatherType type, bool force);
    // Switches the current weather's object on or off.
    void SetActive(bool value);

    // "Prefab/WeatherEffects": rain and snow falling over a view of the battle camera's
    // size around the object (the stage puts it under its camera)
    static void RegisterTemplate();

protected:
    void OnAwake() override;
};
