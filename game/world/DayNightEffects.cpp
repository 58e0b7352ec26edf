/*
 * Turns one day-or-night flag into the state of two lights. Set stores the flag and writes both
 * lights; handing over a point light or calling UpdateEffects runs it again with the stored flag,
 * so the mode and the lights may arrive in either order.
 */
#include "world/DayNightEffects.h"

#include "engine/object/GameObject.h"
#include "engine/render/DirectionalLight.h"
#include "engine/resources/Resources.h"
#include "engine/render/PointLight.h"

void DayNightEffects::Set(bool night) {
    Night = night;
    // a coloured light at full intensity would tint the whole day
    if (DirectionalLight) DirectionalLight->SetColor(night ? NightColor : engine::Color::white());
    if (night) {
        SetDirectional(0.1f);
        SetPoint(true, 12.0f, 2.0f);
    } else {
        SetDirectional(1.0f);
        SetPoint(false, 0.0f, 0.0f);
    }
}

// If the mode was set before this light arrived, its point-light part was skipped, so the whole
// mode is applied again.
void DayNightEffects::SetPoint(engine::PointLight* light) {
    MainPointLight = light;
    Set(Night);
}

void DayNightEffects::SetDirectional(float intensity) {
    if (DirectionalLight) DirectionalLight->SetIntensity(intensity);
}

void DayNightEffects::SetPoint(bool enabled, float range, float intensity) {
    if (!MainPointLight) return;
    // the light alone: it may sit on the character's own object
    MainPointLight->SetEnabled(enabled);
    // A light switched off keeps its former range and intensity; the zeros passed by day are not
    // written.
    if (!enabled) return;
    MainPointLight->SetRange(range);
    MainPointLight->SetIntensity(intensity);
}

void DayNightEffects::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Prefab/DayNightEffects", [](engine::GameObject& root) {
        auto* effects = root.AddComponent<DayNightEffects>();
        effects->DirectionalLight = root.AddComponent<engine::DirectionalLight>();
        effects->NightColor = engine::Color(0.7f, 0.8f, 1.0f, 1.0f);
    });
}
