/*
 * Keeps a table of shaders by name, each a description holding an effect, a property list and a
 * render queue. The table fills itself with the built-in sprite shaders on first use; Register
 * adds to it or redefines an entry, and Find looks one up, giving null for an unknown name. The
 * table owns the shaders and removes none, so callers hold plain pointers.
 */
#include "engine/render/Shader.h"

#include <memory>
#include <unordered_map>

namespace engine {

struct ShaderTable {
    std::unordered_map<std::string, std::unique_ptr<Shader>> byName;

    ShaderTable() {
        Add("Sprites/Default", ShaderEffect::Normal, Shader::StandardProperties());
        Add("Sprites/Additive", ShaderEffect::Additive, Shader::StandardProperties());
        Add("Sprites/Multiply", ShaderEffect::Multiply, Shader::StandardProperties());
        auto grey = Shader::StandardProperties();
        grey.push_back({"_EffectAmount", ShaderPropertyType::Float, 1.0f, Color::white()});
        Add("Sprites/GrayScale", ShaderEffect::GrayScale, std::move(grey));
        Add("Sprites/SingleColor", ShaderEffect::SingleColor, Shader::StandardProperties());
        Add("Sprites/VertexColorBlend", ShaderEffect::VertexColorBlend,
            {{"_MainTex", ShaderPropertyType::Texture, 0.0f, Color::white()}});
    }

    // A name already present is changed in place instead of replaced, so pointers handed out
    // earlier stay valid and see the new definition.
    const Shader* Add(std::string name, ShaderEffect effect, std::vector<Shader::Property> properties,
                      int renderQueue = 3000) {
        auto& slot = byName[name];
        if (slot) {
            slot->effect_ = effect;
            slot->properties_ = std::move(properties);
            slot->renderQueue_ = renderQueue;
        } else {
            slot.reset(new Shader(name, effect, std::move(properties), renderQueue));
        }
        return slot.get();
    }
};

namespace {
ShaderTable& Table() {
    // Built at the first call, so shaders can be registered from other files' static initialisers
    // whatever their order.
    static ShaderTable table;
    return table;
}
}  // namespace

Shader::Shader(std::string name, ShaderEffect effect, std::vector<Property> properties, int renderQueue)
    : name_(std::move(name)), effect_(effect), properties_(std::move(properties)), renderQueue_(renderQueue) {}

std::vector<Shader::Property> Shader::StandardProperties() {
    return {{"_MainTex", ShaderPropertyType::Texture, 0.0f, Color::white()},
            {"_Color", ShaderPropertyType::Color, 0.0f, Color::white()}};
}

const Shader* Shader::Find(std::string_view name) {
    auto& map = Table().byName;
    auto it = map.find(std::string(name));
    return it == map.end() ? nullptr : it->second.get();
}

const Shader* Shader::Register(std::string name, ShaderEffect effect, std::vector<Property> properties,
                               int renderQueue) {
    return Table().Add(std::move(name), effect, std::move(properties), renderQueue);
}

const Shader* Shader::Default() {
    // Looked up once; redefining the name later still shows through this pointer, as Add keeps the
    // object.
    static const Shader* shader = Find("Sprites/Default");
    return shader;
}

const Shader::Property* Shader::FindProperty(std::string_view name) const {
    for (const Property& property : properties_) {
        if (property.name == name) return &property;
    }
    return nullptr;
}

}  // namespace engine
