#pragma once
// TextStampEffect: a pooled world text stamped on: it shrinks from ScaleFrom to ScaleTo in
// 0.1 s, holds 0.5 s, then fades out over 0.5 s through its property block.

#include <string>

#include "engine/base/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "ui/BaseEffect.h"

namespace engine {
class TextMesh;
}

class TextStampEffect final : public BaseEffect {
public:
    engine::Ref<engine::TextMesh> mLabel;
    engine::MaterialPropertyBlock Block;
    float ScaleFrom = 1.5f;
    float ScaleTo = 1.0f;

    // Init, the text, its size and colour, the scales, the fade colour white; the caller plays it.
    void SetInfo(const std::string& text, int fontSize, const engine::Color& color, float scaleFrom, float scaleTo);
    void SetPropertyColor(const engine::Color& c);

    // the pool template "TextStampEffect"
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    engine::Routine _UpdateEffect() override;
};
