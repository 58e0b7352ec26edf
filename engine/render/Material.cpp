/*
 * Keeps property values in plain lists that are searched from the front by name. A Material getter
 * looks for a value set on the material first, and for numbers and colours then asks the shader,
 * which is why shader_ must never be null. MaterialPropertyBlock has no such fallback: it tells
 * the caller whether a value is there.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::Default()) {}

void Material::SetShader(const Shader* shader) { shader_ = shader ? shader : Shader::Default(); }

// Type is part of the key, so one name can hold a number and a colour side by side, and setting
// one leaves the other alone.
const Material::Value* Material::Find(std::string_view name, ShaderPropertyType type) const {
    for (const Value& value : values_) {
        if (value.type == type && value.name == name) return &value;
    }
    return nullptr;
}

// The reference lasts only until the next value is added, since the list may then move; the
// setters write through it at once.
Material::Value& Material::FindOrAdd(std::string_view name, ShaderPropertyType type) {
    for (Value& value : values_) {
        if (value.type == type && value.name == name) return value;
    }
    Value& added = values_.emplace_back();
    added.name = std::string(name);
    added.type = type;
    return added;
}

// With 2 set here and a shader default of 1 this returns 2; without the set value it returns 1,
// and 0 if the shader has no such property.
float Material::GetFloat(std::string_view name) const {
    if (const Value* value = Find(name, ShaderPropertyType::Float)) return value->number;
    const Shader::Property* property = shader_->FindProperty(name);
    return property ? property->defaultFloat : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) { FindOrAdd(name, ShaderPropertyType::Float).number = value; }

Color Material::GetColor(std::string_view name) const {
    if (const Value* value = Find(name, ShaderPropertyType::Color)) return value->color;
    const Shader::Property* property = shader_->FindProperty(name);
    return property ? property->defaultColor : Color::white();
}

void Material::SetColor(std::string_view name, const Color& value) {
    FindOrAdd(name, ShaderPropertyType::Color).color = value;
}

// The shader is not asked here: a texture never set is simply null.
Texture* Material::GetTexture(std::string_view name) const {
    const Value* value = Find(name, ShaderPropertyType::Texture);
    return value ? value->texture.get() : nullptr;
}

void Material::SetTexture(std::string_view name, Texture* texture) {
    FindOrAdd(name, ShaderPropertyType::Texture).texture = texture;
}

// MaterialPropertyBlock

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    // Overwriting in place keeps one entry per name, so the getters can stop at their first match.
    for (auto& entry : floats_) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    floats_.emplace_back(std::string(name), value);
}

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    for (auto& entry : colors_) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    colors_.emplace_back(std::string(name), value);
}

// On false, out is left untouched, so a caller can fill it with a fallback beforehand.
bool MaterialPropertyBlock::GetFloat(std::string_view name, float& out) const {
    for (const auto& entry : floats_) {
        if (entry.first == name) {
            out = entry.second;
            return true;
        }
    }
    return false;
}

bool MaterialPropertyBlock::GetColor(std::string_view name, Color& out) const {
    for (const auto& entry : colors_) {
        if (entry.first == name) {
            out = entry.second;
            return true;
        }
    }
    return false;
}

}  // namespace engine
