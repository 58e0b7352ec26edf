#pragma once
// TextEffect: the older floating text, a plain world text coloured through a property
// block. It keeps the sorting of its template (it has no sorting of its own to set); only
// the growing damage numbers use it. See FloatingTextEffect for its motions and life.

#include <string>

#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "world/FloatingTextEffect.h"

namespace engine {
class TextMesh;
}

class TextEffect final : public FloatingTextEffect {
public:
    using eStyle = FloatingTextEffect::eStyle;

    engine::Ref<engine::TextMesh> Label;
    engine::MaterialPropertyBlock PropBlock;

    // A text from the pool at world position pos, set and playing; none without a pool.
    static TextEffect* Create(const engine::Vector3& pos, const engine::Vector3& ownerPos, const std::string& text,
                              int textSize, const engine::Color& textColor, eStyle style);

    void SetColor(const engine::Color& c) override;
    engine::Color GetColor() const override;
    // 0.5 to 0.8 s
    float RandTime() const override;

    // the pool template "TextEffect"
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    void SetText(const std::string& text, int textSize) override;
    float FallSide() const override { return 0.3f; }
};
