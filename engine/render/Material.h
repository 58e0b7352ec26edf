#pragma once
// Material: a shader with values for its properties, shared by every renderer that uses it.
// A renderer's sharedMaterial is that shared object; Renderer::material() gives the renderer
// a copy of its own on first use (later changes to it touch only that renderer).
//
// Values may be set for any name; HasProperty tells whether the shader reads the name, and
// a value the shader does not read changes nothing that is drawn. A property never set
// reads as the shader's default (white for colours, none for textures).
// Ownership: materials are shared through std::shared_ptr; the textures they name are
// held by Ref and read absent once gone. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    explicit Material(const Shader* shader = nullptr);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;
    static std::shared_ptr<Material> Create(const Shader* shader = nullptr) {
        return std::make_shared<Material>(shader);
    }
    static std::shared_ptr<Material> Copy(const Material& source) { return std::make_shared<Material>(source); }

    // the shader (never null: a null shader becomes the default one)
    const Shader* shader() const { return shader_; }
    void SetShader(const Shader* shader);
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // -1 uses the shader's queue
    int renderQueue() const { return renderQueue_ < 0 ? shader_->renderQueue() : renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // properties
    bool HasProperty(std::string_view name) const { return shader_->HasProperty(name); }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* texture);

    // the usual names
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }

private:
    struct Value {
        std::string name;
        ShaderPropertyType type = ShaderPropertyType::Float;
        float number = 0.0f;
        Color color = Color::white();
        Ref<Texture> texture;
    };
    const Value* Find(std::string_view name, ShaderPropertyType type) const;
    Value& FindOrAdd(std::string_view name, ShaderPropertyType type);

    const Shader* shader_;
    std::string name_;
    int renderQueue_ = -1;
    std::vector<Value> values_;
};

// Values laid over a renderer's material for that renderer alone, without copying it.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    bool GetFloat(std::string_view name, float& out) const;
    bool GetColor(std::string_view name, Color& out) const;
    bool isEmpty() const { return floats_.empty() && colors_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
    }

private:
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace engine
