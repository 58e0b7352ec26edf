#pragma once
// UIWindowChallengeAlarm: the banners of newly achieved challenges, one after another in the
// order they came: each slides down from above the top edge, stays 3 s and slides back, on
// real time so it moves while the game is paused. After each banner a challenge mirrored by a
// platform achievement reports it complete while the player is signed in; a report that fails
// does not stop the queue. The window closes when the queue is empty.

#include <deque>

#include "engine/object/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindow.h"

class ChallengeInfo;

class UIWindowChallengeAlarm final : public UIWindow {
public:
    static constexpr float kRestY = 56.0f;  // the banner's place above the top edge
    // The banner hangs from the top left, clear of the lobby's gold and mana counters on the
    // right: kLeft from the left edge, at most kMaxWidth wide (a longer name shrinks to fit).
    static constexpr float kLeft = 24.0f;
    static constexpr float kMaxWidth = 620.0f;
    static constexpr float kSlide = 0.5f;
    static constexpr float kInDelay = 0.5f;
    static constexpr float kStay = 3.0f;

    // set on the template
    engine::Ref<engine::RectTransform> Body, Contents;
    engine::Ref<engine::Label> Title;

    std::deque<const ChallengeInfo*> Datas;  // the one showing first

    // queues the banner of that challenge, shown at once when none is playing
    void Show(const ChallengeInfo& data);
    using UIWindow::Show;
    void Play();

    // Registers the window's template under "UI/Windows/UIWindowChallengeAlarm" and gives the
    // lobby its way to queue banners.
    static void RegisterTemplate();

private:
    void SlideOut();
    void Done();
};
