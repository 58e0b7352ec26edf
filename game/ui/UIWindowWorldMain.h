#pragma once
// UIWindowWorldMain: the battle's status window: health bar and number, level and
// experience bar, the broadcast's viewer and like counters (counting up, short forms) and
// the creator-trophy icon of the current viewer count. The health bar follows the player
// character's hook; the level follows the run's experience and level-up events.
//
// Ratios with nothing to divide by show an empty bar: maximum health 0 gives an empty bar,
// and a level without an experience requirement an empty bar with "0%".
//
// It also carries the live chat's column (left, under the buff row), the system-message
// feed (right, under the minimap) and the buff row, whose node it lends to UIItemBuff.

#include "engine/object/Ref.h"
#include "ui/UIWindow.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine
class UIChat;
class UICountText;
class UISystem;

class UIWindowWorldMain : public UIWindow {
public:
    engine::Ref<engine::RectTransform> RectBuff;
    engine::Ref<engine::Label> Level;
    engine::Ref<engine::Image> HP;
    engine::Ref<engine::Label> HP_Text;
    engine::Ref<engine::Image> Exp;
    engine::Ref<engine::Label> Exp_Text;
    engine::Ref<UICountText> Viewers;
    engine::Ref<UICountText> Like;
    engine::Ref<engine::RectTransform> Button;
    engine::Ref<engine::Image> ButtonImg;
    // the live chat sits on the template's "Chat" node (its "NodeRequest" above "NodeChat"),
    // the system-message feed on "System"
    engine::Ref<UIChat> Chat;
    engine::Ref<UISystem> System;
    float ButtonUpdateTime = 0.0f;

    static constexpr float kButtonPeriod = 5.0f;

    // Registers the window's template under "UI/Windows/UIWindowWorldMain".
    static void RegisterTemplate();

    void UpdateHP();
    void UpdateLevel();
    void UpdateViewer();
    void UpdateLike();
    void UpdateButton();
    void Setup() {}
    // the level badge's button: the stat-up window
    void OnCharStatUp();
    // |next - prev| / 100 seconds below a gap of 1000, else a random 2 to 3 s
    static float GetCountTextPlayTime(float prev, float next);
    // the fill for value over max: 0 when max is not above 0 (never a NaN)
    static float Ratio(float value, float max);

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void Update() override;
};
