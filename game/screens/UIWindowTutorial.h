#pragma once
// UIWindowTutorial: the overlay of one tutorial step: the screen dimmed (with a circular hole
// over the step's target when it has one), the script box typing the step's text, and the
// item pictures when the step shows them. It is a static window drawn above every other
// window but the toasts, so popups never hide it and its full-screen touch surface takes
// every touch while it shows.
//
// A touch while the text types finishes it (the next mark shows); the next touch calls the
// step's callback once, or closes the window when the step has none. The window stays shown
// after a callback until the next step replaces its content or something closes it.

#include <array>
#include <functional>
#include <string>

#include "data/records/TutorialInfo.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/TextTypewriter.h"
#include "ui/UIWindow.h"

class UIWindowTutorial final : public UIWindow {
public:
    static constexpr int kSortingOrder = 150;  // above the busy overlay, under the toasts
    static constexpr float kBgAlpha = 0.9f;
    static constexpr int kFontSize = 26;
    static constexpr float kItemFade = 1.0f;
    // the typing speed: the text's length over this, but never slower than kMinSpeed
    static constexpr float kSpeedDivisor = 12.0f;
    static constexpr float kMinSpeed = 13.0f;
    // the lift of the circle over a hub button, and over the level-up badge
    static constexpr float kDialogLift = 40.5f;
    static constexpr float kLvUpLift = 50.0f;
    // the shop list's scroll before the circle finds its fourth chest
    static constexpr float kShopDrag = 0.5f;
    static constexpr int kShopCell = 3;

    // set on the template
    engine::Ref<engine::Button> BtnTouch;
    engine::Ref<engine::Image> Bg;
    // the cut-out dim: four bands around the hole, which follows Circle
    engine::Ref<engine::RectTransform> Cutout;
    std::array<engine::Ref<engine::Image>, 4> CutoutBands;
    engine::Ref<engine::Image> CutoutCircle;
    engine::Ref<engine::RectTransform> Items;
    engine::Ref<engine::RectTransform> Circle;
    engine::Ref<engine::RectTransform> RectScript;
    engine::Ref<engine::CanvasGroup> ItemsGroups;
    engine::Ref<TextTypewriter> Msg;
    engine::Ref<engine::RectTransform> NextBlink;

    TutorialInfo CurData;
    std::function<void()> Callback;

    // Shows one step; the callback (may be empty) runs on the touch after the typing.
    void Play(const TutorialInfo& data, std::function<void()> callback);
    void ResetUI();
    void SetRectScript(bool top);
    // Moves the circle onto the point's target; a missing target leaves it where it was.
    void SetCirclePos(eTutorialPoint point);
    void OnTouch();

    // the typing speed of a text of that many characters
    static float TypingSpeed(std::size_t length);

    // Registers the window's template under "UI/Windows/UIWindowTutorial".
    static void RegisterTemplate();

protected:
    void LateUpdate() override;

private:
    engine::Routine _Circle();
    engine::Routine _Text();
    void ShowCutout(bool show);
    // the circle on a rectangle's world position, then lifted by `lift`
    void PlaceCircle(const engine::RectTransform* target, float lift);

    static constexpr float kBlinkSpeed = 7.0f;  // radians a second of the next mark's pulse
    engine::Ref<engine::Image> blink_;
};
