#pragma once
// UITextStampEffect: a screen text stamped on: it shrinks from ScaleFrom to ScaleTo in 0.2 s,
// holds 0.3 s, then fades out over 0.3 s.

#include <string>

#include "engine/base/Color.h"
#include "ui/BaseEffect.h"
#include "ui/UITextEffectParts.h"

class UITextStampEffect final : public BaseEffect {
public:
    float ScaleFrom = 1.5f;
    float ScaleTo = 1.0f;

    // Init, the text, its size and colour, the outline and the scales; the caller plays it.
    void SetInfo(const std::string& text, int fontSize, const engine::Color& color, bool outline,
                 const engine::Color& outlineColor, float scaleFrom, float scaleTo);

    // the pool template "UITextStampEffect"
    static void RegisterTemplate();

protected:
    engine::Routine _UpdateEffect() override;

private:
    UITextEffectParts parts_;
};
