#pragma once
// UIPopupBanner: the base of the battle's banners that slide across the top of the screen (the
// stage start, the boss's arrival, the stage clear and the next-stage countdown). A banner is
// taken from the pool under the window manager's dialog layer, slides in from the right, holds,
// slides out to the left, runs its callback and goes back to the pool. All of it runs on game
// time, so a popup opened meanwhile stretches the hold by the time it was up.
//
// A banner is always shown: the pool makes a registered template on demand; when it still gives
// none, Take logs it and the caller runs the callback at once, so no stage waits for it.

#include <functional>
#include <string_view>

#include "engine/object/Ref.h"
#include "ui/BaseUI.h"

#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
}

class UIPopupBanner : public BaseUI {
public:
    using Callback_t = std::function<void()>;

    static constexpr float kSlideTime = 0.3f;
    static constexpr float kHoldTime = 2.0f;
    // the height of the banner row under the top edge
    static constexpr float kRowY = -100.0f;

    float EndTime = 0.0f;
    bool IsUpdate = false;
    Callback_t Callback;

    // half the screen's width in whole units (rounded down) plus half the banner's own: the
    // x at which the banner lies just outside the screen
    float OffX() const;
    // the same for the height
    float OffY() const;

protected:
    // A banner of the template under the dialog layer, set up for a new use; none (logged
    // once) when the pool cannot give one.
    template <typename T>
    static T* Take(std::string_view templateName) {
        return dynamic_cast<T*>(TakeBase(templateName));
    }
    // callback run at once for a banner that could not be taken
    static void RunUnshown(std::string_view templateName, const Callback_t& callback);

    // slides in on the row, holds kHoldTime, then slides out and ends
    void PlayHold(Callback_t callback);
    void SlideIn(float y);
    void SlideOut(float y);
    // runs the callback, then gives the banner back
    void Finish();

    void Update() override;

private:
    static BaseUI* TakeBase(std::string_view templateName);
};

// the templates of every battle banner and HUD piece
void RegisterBattleHudTemplates();

// The line the banners, the boss bar and the counter hang from: the centre of the screen's
// width, kStatusRowHeight canvas units (of the 720 high layout) under the top edge, below the
// battle status row; their anchored positions are measured from there.
inline constexpr float kStatusRowHeight = 96.0f;
inline constexpr float kTopLineAnchorY = 1.0f - kStatusRowHeight / 720.0f;
// the banners' and the boss bar's width: the gap between the status window's chat column on
// the left and its message feed on the right
inline constexpr float kBannerWidth = 480.0f;

// a banner template's rectangle: anchored on the top line, pivot centred, parked at parked
engine::RectTransform* TopBannerRect(engine::GameObject& root, engine::Vector2 size, engine::Vector2 parked);
