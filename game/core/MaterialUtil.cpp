/*
 * Changes how images and renderers are drawn by editing their materials, with shaders looked up by
 * name. The game's own shaders are registered on the first lookup, so lookups should go through
 * FindShader. The helpers differ in reach: image effects and render queues work on copies,
 * SetShader edits the shared materials in place, and SetChildMaterial gives one material to a
 * whole group.
 */
#include "core/MaterialUtil.h"

#include <cassert>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace {

// The game's shader assets are names for the back-ends' effects.
void RegisterGameShaders() {
    using engine::Shader;
    using engine::ShaderEffect;
    using engine::ShaderPropertyType;
    // A copy of the standard list, so the extra property below belongs to the grey shader alone.
    auto grey = Shader::StandardProperties();
    // The amount defaults to 0 until SetGrayScale writes it.
    grey.push_back({std::string(MaterialUtil::EFFECT_AMOUNT), ShaderPropertyType::Float, 0.0f, engine::Color::white()});
    Shader::Register(std::string(MaterialUtil::GRAY_SHADER), ShaderEffect::GrayScale, std::move(grey));
    Shader::Register(std::string(MaterialUtil::ONLY_COLOR_SHADER), ShaderEffect::SingleColor, Shader::StandardProperties());
    Shader::Register(std::string(MaterialUtil::BLEND_VERTEX_COLOR_SHADER), ShaderEffect::VertexColorBlend,
                     {{"_MainTex", ShaderPropertyType::Texture, 0.0f, engine::Color::white()}});
    Shader::Register(std::string(MaterialUtil::UI_COLOR_SHADER), ShaderEffect::Normal, Shader::StandardProperties());
}

// Never returns null: an object without a material gets a new one, so callers can set values
// straight away.
std::shared_ptr<engine::Material> CopyOf(const engine::Material* material) {
    return material ? engine::Material::Copy(*material) : engine::Material::Create();
}

// The true includes inactive children, so parts that are hidden now show the change when they are
// switched on.
void RenderersBelow(engine::GameObject* go, std::vector<engine::Renderer*>& out) {
    go->GetComponentsInChildren<engine::Renderer>(out, true);
}

}  // namespace

const engine::Shader* MaterialUtil::FindShader(std::string_view name) {
    // The static's initializer runs once, on the first call, which puts the registration ahead of
    // any lookup made here.
    static const bool registered = [] {
        RegisterGameShaders();
        return true;
    }();
    (void)registered;
    return engine::Shader::Find(name);
}

void MaterialUtil::SetFloat(engine::Material* material, std::string_view name, float value) {
    // A missing material or a property its shader lacks is skipped silently, so callers can try a
    // name on mixed materials. The colour and texture setters do the same.
    if (material && material->HasProperty(name)) material->SetFloat(name, value);
}

void MaterialUtil::SetColor(engine::Material* material, std::string_view name, const engine::Color& value) {
    if (material && material->HasProperty(name)) material->SetColor(name, value);
}

void MaterialUtil::SetTexture(engine::Material* material, std::string_view name, engine::Texture* texture) {
    if (material && material->HasProperty(name)) material->SetTexture(name, texture);
}

engine::Texture2D* MaterialUtil::GetTexture2D(const engine::Material* material, std::string_view name) {
    if (!material || !material->HasProperty(name)) return nullptr;
    // The cast gives null for an empty slot and for a texture of another kind, so a null result
    // does not mean that the property is missing.
    return dynamic_cast<engine::Texture2D*>(material->GetTexture(name));
}

namespace Util {

void SetGrayScale(engine::Image* image, float value) { SetGrayScale(MaterialUtil::GRAY_SHADER, image, value); }

// The image must not be null. The effect goes onto a copy, so other images using the same material
// keep their look. Each call makes and assigns another copy, which adds up if the value is
// animated every frame.
void SetGrayScale(std::string_view shaderName, engine::Image* image, float value) {
    assert(image);
    auto copy = CopyOf(image->material());
    // An unknown shader name leaves the copy on its current shader, and the copy is still
    // assigned.
    if (const engine::Shader* shader = MaterialUtil::FindShader(shaderName)) copy->SetShader(shader);
    copy->SetFloat(MaterialUtil::EFFECT_AMOUNT, value);
    image->SetMaterial(std::move(copy));
}

void SetOnlyColor(engine::Image* image, const engine::Color& color) {
    assert(image);
    auto copy = CopyOf(image->material());
    // Replaces whatever shader the image had, so a grey effect set earlier gives way to the single
    // colour.
    if (const engine::Shader* shader = MaterialUtil::FindShader(MaterialUtil::ONLY_COLOR_SHADER)) copy->SetShader(shader);
    copy->SetColor(MaterialUtil::COLOR, color);
    image->SetMaterial(std::move(copy));
}

// Edits the shared materials themselves, so objects outside go that use them change too. An
// unknown shader name changes nothing.
void SetShader(engine::GameObject* go, std::string_view shaderName) {
    assert(go);
    const engine::Shader* shader = MaterialUtil::FindShader(shaderName);
    if (!shader) return;
    std::vector<engine::Renderer*> renderers;
    RenderersBelow(go, renderers);
    for (engine::Renderer* renderer : renderers) {
        if (engine::Material* material = renderer->sharedMaterial()) material->SetShader(shader);
    }
}

void SetRenderQueue(engine::GameObject* go, int renderQueue) {
    assert(go);
    std::vector<engine::Renderer*> renderers;
    RenderersBelow(go, renderers);
    for (engine::Renderer* renderer : renderers) {
        // One copy for each renderer keeps the new queue from reaching objects outside go.
        // Renderers that shared a material stop sharing it, so a later edit to the original no
        // longer reaches them.
        auto copy = CopyOf(renderer->sharedMaterial());
        copy->SetRenderQueue(renderQueue);
        renderer->SetSharedMaterial(std::move(copy));
    }
}

}  // namespace Util

namespace Extension {

void SetChildMaterial(engine::Component* component, std::shared_ptr<engine::Material> material) {
    assert(component);
    std::vector<engine::Renderer*> renderers;
    RenderersBelow(component->gameObject(), renderers);
    // Every renderer holds the same material, not a copy, so a later change to it shows on the
    // whole group.
    for (engine::Renderer* renderer : renderers) renderer->SetSharedMaterial(material);
}

}  // namespace Extension
