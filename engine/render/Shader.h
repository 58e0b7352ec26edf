#pragma once
// Shader: a named drawing effect with the properties it reads. The back-ends implement a
// small fixed set of effects; a shader names one of them and declares its properties with
// their defaults. Built in: "Sprites/Default", "Sprites/Additive", "Sprites/Multiply",
// "Sprites/GrayScale" (float "_EffectAmount": 0 unchanged .. 1 fully grey),
// "Sprites/SingleColor" (every visible pixel in "_Color"), "Sprites/VertexColorBlend"
// (texture times vertex colour, no material tint). Each reads "_MainTex" and "_Color";
// "Sprites/VertexColorBlend" reads only "_MainTex". A game registers its own names for
// these effects with Register.
// Shaders live for the whole process; Find hands out pointers that stay valid. Main thread.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

enum class ShaderEffect { Normal, Additive, Multiply, GrayScale, SingleColor, VertexColorBlend };
enum class ShaderPropertyType { Float, Color, Texture };

class Shader {
public:
    struct Property {
        std::string name;
        ShaderPropertyType type = ShaderPropertyType::Float;
        float defaultFloat = 0.0f;
        Color defaultColor = Color::white();
    };

    // The shader of that name, or nullptr (not reported: callers decide).
    static const Shader* Find(std::string_view name);
    // Registers (or replaces the effect and properties of) a named shader.
    static const Shader* Register(std::string name, ShaderEffect effect, std::vector<Property> properties,
                                  int renderQueue = 3000);
    static const Shader* Default();

    const std::string& name() const { return name_; }
    ShaderEffect effect() const { return effect_; }
    int renderQueue() const { return renderQueue_; }
    const std::vector<Property>& properties() const { return properties_; }
    const Property* FindProperty(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }

    // The properties every built-in effect has.
    static std::vector<Property> StandardProperties();

private:
    friend struct ShaderTable;
    Shader(std::string name, ShaderEffect effect, std::vector<Property> properties, int renderQueue);

    std::string name_;
    ShaderEffect effect_;
    std::vector<Property> properties_;
    int renderQueue_;
};

}  // namespace engine
