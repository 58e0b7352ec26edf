#pragma once
// UIFade: the full-screen cover with its caption, one per scene (made from its template on
// first use). Out covers the screen, In clears it. The cover and every wait run on real
// time (they go on while the game is paused); the caption fades on game time.
//
// What a caller may rely on:
// - FadeOut returns the caption delay: 0.4 with a caption (it fades in alongside the
//   cover), 0 without. FadeIn returns its wait: 0.3 when a caption is up (it fades out
//   first, then the cover), else 0.
// - While covered or fading out the screen image blocks touches; it stops once a FadeIn ends.
// - A new fade does not stop a running one; only Set(alpha) kills them and sets the alpha.
// - _Set ends after the caption delay plus the duration of real time.

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

enum class eFadeType { In = 0, Out = 1 };

class UIFade : public Singleton<UIFade> {
public:
    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<engine::Image> Screen;
    engine::Ref<engine::Label> Label;
    engine::Tween TweenerGroup;
    engine::Tween TweenerLabel;

    static void RegisterTemplate();

    static float Set(eFadeType type, float duration, const std::string& text, std::function<void()> callback);
    static engine::Routine _Set(eFadeType type, float duration, std::string text);
    static void Set(float alpha);
    static engine::Routine Auto(float duration);
    static engine::Routine AutoFade(float duration) { return Auto(duration); }

    float FadeIn(float duration, std::function<void()> callback);
    float FadeOut(float duration, const std::string& text, std::function<void()> callback);
    float SetText(const std::string& text, float delay);
    void ResetText();
    bool Playing() const;
};
