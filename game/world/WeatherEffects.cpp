#include "world/WeatherEffects.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace {

const engine::RegisteredReset resetEnabled([] { WeatherEffects::Enabled = true; });

}  // namespace

void WeatherEffects::OnAwake() {
    if (RainObj) RainObj->SetActive(false);
    if (SnowObj) SnowObj->SetActive(false);
}

void WeatherEffects::Set(eWeatherType type, bool force) {
    if (!Enabled) return;
    if (type == CurWeatherType && !force) return;
    SetActive(false);
    CurWeatherType = type;
    SetActive(true);
}

void WeatherEffects::SetActive(bool value) {
    engine::GameObject* effect = nullptr;
    if (CurWeatherType == eWeatherType::Rain) effect = RainObj.get();
    if (CurWeatherType == eWeatherType::Snow) effect = SnowObj.get();
    if (effect != nullptr) effect->SetActive(value);
}
