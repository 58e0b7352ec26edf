/*
 * Switches between a rain and a snow particle object and builds both for the scene template. Set
 * turns the old weather off, records the new type and turns its object on, with CurWeatherType as
 * the state that SetActive reads to pick the object. Fall builds either layer from a few numbers,
 * and rain also gets a streak texture drawn in code, made once and shared by its copies.
 */
#include "world/WeatherEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/ExtensionCells.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"

namespace {

// Enabled is static and outlives a scene, so a reset is registered that puts it back to its
// default.
const engine::RegisteredReset resetEnabled([] { WeatherEffects::Enabled = true; });

}  // namespace

void WeatherEffects::OnAwake() {
    if (RainObj) RainObj->SetActive(false);
    if (SnowObj) SnowObj->SetActive(false);
}

void WeatherEffects::Set(eWeatherType type, bool force) {
    // While disabled, even a forced call is dropped and CurWeatherType keeps its old value.
    if (!Enabled) return;
    if (type == CurWeatherType && !force) return;
    // The order matters: SetActive acts on CurWeatherType, so the old effect must go off before
    // the type changes. From Rain to Snow this hides RainObj, then shows SnowObj; assigning first
    // would leave the rain falling.
    SetActive(false);
    CurWeatherType = type;
    SetActive(true);
}

void WeatherEffects::SetActive(bool value) {
    // Stays null for a type that is neither rain nor snow, None among them, so that weather simply
    // shows nothing.
    engine::GameObject* effect = nullptr;
    if (CurWeatherType == eWeatherType::Rain) effect = RainObj.get();
    if (CurWeatherType == eWeatherType::Snow) effect = SnowObj.get();
    if (effect != nullptr) effect->SetActive(value);
}

namespace {

// A rain drop: a thin streak, bright at its lower end, leaning with the wind. Kept for the
// process (held here, not only by the material, which goes with the statics at exit) and
// shared by every rain copy.
engine::Texture2D* RainStreak() {
    static engine::Texture2D* const streak = [] {
        // release() gives up ownership on purpose: the raw pointer is kept for the whole process
        // and not deleted here.
        auto* streak = std::make_unique<engine::Texture2D>(32, 32).release();
        for (int y = 0; y < 32; ++y) {
            const float along = static_cast<float>(y) / 31.0f;  // 0 at the bottom
            // The streak's middle moves from x = 19.5 in the bottom row to 12.5 in the top row,
            // which gives the lean.
            const float centre = 16.0f - 3.5f * (along - 0.5f) * 2.0f;
            for (int x = 0; x < 32; ++x) {
                const float off = std::fabs(static_cast<float>(x) + 0.5f - centre);
                // The first factor makes a soft line: full up to 0.2 pixels from the middle, gone
                // at 1.2. The second dims it upwards, from 1 at the bottom to 0.3 at the top. In
                // the bottom row pixel 19 gets 1.0 and pixel 20 gets 0.2.
                const float a = std::clamp(1.2f - off, 0.0f, 1.0f) * (1.0f - 0.7f * along);
                streak->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, a));
            }
        }
        streak->Apply();
        return streak;
    }();
    return streak;
}

const std::shared_ptr<engine::Material>& RainMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto made = engine::Material::Create(engine::Shader::Find("Sprites/Default"));
        made->SetTexture("_MainTex", RainStreak());
        return made;
    }();
    return material;
}

// A falling layer of particles: born along a line above the view, falling through it.
engine::GameObject* Fall(engine::GameObject& root, const char* name, const char* color, float rate, float speed,
                         float size, float life, float slant) {
    engine::GameObject* fall = engine::GameObject::Create(name);
    fall->transform()->SetParent(root.transform(), false);
    fall->transform()->SetLocalPosition({1.5f, 4.4f, 0.0f});
    // The half turn points the emission downwards and slant tilts it: rain uses 192 degrees, snow
    // exactly 180.
    fall->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f + slant});
    auto* particles = fall->AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Main main;
    main.duration = 1.0f;
    main.startLifetime = {life, life * 1.2f};
    main.startSpeed = {speed, speed * 1.3f};
    main.startSize = {size, size * 1.6f};
    main.startColorMin = Extension::ToColor(color);
    main.startColorMax = main.startColorMin;
    // Room for the particles alive at once. Lifetimes reach life * 1.2, so rain at 160 a second
    // for up to 0.72 s needs about 115; the formula gives 124 + 8 = 132. Too low a cap would leave
    // gaps in the fall.
    main.maxParticles = static_cast<int>(rate * life * 1.3f) + 8;
    particles->SetMain(main);
    engine::ParticleSystem::Emission emission;
    emission.rateOverTime = rate;
    particles->SetEmission(std::move(emission));
    particles->SetShape({slant > 0.0f ? 6.0f : 25.0f, 9.0f});
    particles->SetSortingLayerName("Sky");
    return fall;
}

}  // namespace

void WeatherEffects::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Prefab/WeatherEffects", [](engine::GameObject& root) {
        auto* weather = root.AddComponent<WeatherEffects>();
        weather->RainObj = Fall(root, "Rain", "#cfe4ff", 160.0f, 15.0f, 0.35f, 0.6f, 12.0f);
        // Only rain gets the streak material; snow keeps whatever its particle system starts with.
        weather->RainObj->GetComponent<engine::ParticleSystem>()->SetSharedMaterial(RainMaterial());
        weather->SnowObj = Fall(root, "Snow", "#f4f1e8", 30.0f, 0.9f, 0.14f, 9.0f, 0.0f);
    });
}
