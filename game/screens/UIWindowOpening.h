#pragma once
// UIWindowOpening: the prologue, three picture panels with fades, slides and shakes and a
// typed story text, ending with a start button. Everything runs on real time, so it also
// plays over a paused lobby. Started with disableEsc (from the title) it cannot be closed
// before its start button is pressed; closing it runs the caller's callback.

#include <functional>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindow.h"

class TextTypewriter;

enum class eCameraEffectType { None = 0, Shake };

class UIWindowOpening final : public UIWindow {
public:
    // one running shake of a rectangle
    struct Data {
        eCameraEffectType Type = eCameraEffectType::None;
        float Duration = 0.0f;  // seconds of real time left
        float Amount = 0.0f;    // radius in the rectangle's units
        engine::Ref<engine::RectTransform> Rect;
        engine::Vector3 OriginalPos;
    };

    // set on the template
    engine::Ref<engine::CanvasGroup> Body;
    engine::Ref<engine::Button> Touch;
    engine::Ref<engine::CanvasGroup> S1;
    engine::Ref<engine::Image> S1_DwarfEye;
    engine::Ref<engine::Image> S1_Dragon;
    engine::Ref<engine::CanvasGroup> S2;
    engine::Ref<engine::Image> S2_Dragon;
    engine::Ref<engine::Image> S2_King;
    engine::Ref<engine::CanvasGroup> S3;
    engine::Ref<engine::Image> S3_Wanted;
    engine::Ref<engine::Image> S3_Leo;
    engine::Ref<engine::Image> S3_Ana;
    engine::Ref<engine::Image> S3_Star;
    engine::Ref<TextTypewriter> Scenario;

    bool DisableEsc = false;
    std::function<void()> Callback;
    std::vector<Data> DataList;

    // the entry point: the title's tap and the options window
    void ShowOpening(bool disableEsc, std::function<void()> callback);
    void Show() override;
    void ResetUI();
    void Close() override;
    // the start button
    void OnStartGame();
    void Play(engine::RectTransform* rect, eCameraEffectType type, float amount, float duration);
    void Add(engine::RectTransform* rect, eCameraEffectType type, float amount, float duration);
    // ends every shake at the next frame
    void ForceDone();

    // Registers the window's template under "UI/Windows/UIWindowOpening".
    static void RegisterTemplate();

protected:
    void Update() override;

private:
    engine::Routine _Play();
};
