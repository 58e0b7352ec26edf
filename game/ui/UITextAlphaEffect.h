#pragma once
// UITextAlphaEffect: a screen text that fades in, holds and fades out in its play time: each
// fade takes a fifth of the play time, kept within 0.2 to 0.5 s, and the hold the rest but at
// least 1 s (play time 1: 0.2 in, 1 hold, 0.2 out; play time 5: 0.5, 4, 0.5).

#include <string>

#include "engine/base/Color.h"
#include "ui/BaseEffect.h"
#include "ui/UITextEffectParts.h"

class UITextAlphaEffect final : public BaseEffect {
public:
    // Init, the text, its size and colour, the outline (shown in outlineColor only with
    // outline) and the play time; the caller plays it.
    void SetInfo(const std::string& text, int fontSize, const engine::Color& color, bool outline,
                 const engine::Color& outlineColor, float playTime);

    // the fade and hold times of a play time
    static float FadeTime(float playTime);
    static float HoldTime(float playTime);

    // the pool template "UITextAlphaEffect"
    static void RegisterTemplate();

protected:
    engine::Routine _UpdateEffect() override;

private:
    UITextEffectParts parts_;
};
