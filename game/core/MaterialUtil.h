#pragma once
// Materials and shaders of the game: property setters that check the property exists, the
// grey-scale and single-colour looks of UI images, and shader, render-queue and material
// changes over a whole object tree. Main thread only.

#include <memory>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

class MaterialUtil {
public:
    // the game's shader names
    static constexpr std::string_view GRAY_SHADER = "Unlit/Transparent Colored (Gray)";
    static constexpr std::string_view ONLY_COLOR_SHADER = "Unlit/Transparent Colored (OnlyColor)";
    static constexpr std::string_view BLEND_VERTEX_COLOR_SHADER = "Quenvarold/BlendVertexColor";
    static constexpr std::string_view UI_COLOR_SHADER = "UI/Color";
    static constexpr std::string_view EFFECT_AMOUNT = "_EffectAmount";
    static constexpr std::string_view COLOR = "_Color";

    // The shader of that name among the engine's and the game's, or nullptr.
    static const engine::Shader* FindShader(std::string_view name);

    // Each sets the property only when the material exists and its shader has the property.
    static void SetFloat(engine::Material* material, std::string_view name, float value);
    static void SetColor(engine::Material* material, std::string_view name, const engine::Color& value);
    static void SetTexture(engine::Material* material, std::string_view name, engine::Texture* texture);
    // The property's texture when it is a 2D texture; nullptr otherwise.
    static engine::Texture2D* GetTexture2D(const engine::Material* material, std::string_view name);
};

namespace Util {

// Gives the image a new copy of its material with the grey-scale shader (or the named one,
// when it exists) and "_EffectAmount" set to value: 0 unchanged, 1 fully grey. Each call
// makes a new copy; call it when the state changes. The image must exist.
void SetGrayScale(engine::Image* image, float value);
void SetGrayScale(std::string_view shaderName, engine::Image* image, float value);
// Gives the image a new copy of its material painting every visible pixel in color.
void SetOnlyColor(engine::Image* image, const engine::Color& color);
// Sets the named shader on the shared material of every renderer of the object and below
// it, inactive ones included (a name not found changes nothing).
void SetShader(engine::GameObject* go, std::string_view shaderName);
// Gives every renderer of the object and below it (inactive included) a new copy of its
// shared material with that render queue.
void SetRenderQueue(engine::GameObject* go, int renderQueue);

}  // namespace Util

namespace Extension {

// Sets the shared material of every renderer of the component's object and below it,
// inactive included.
void SetChildMaterial(engine::Component* component, std::shared_ptr<engine::Material> material);

}  // namespace Extension
