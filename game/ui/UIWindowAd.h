#pragma once
// UIWindowAd: the full-screen advertisement of the local ads service. It counts down on
// real time (ads run while the game is paused), then reports the ad watched; its close
// button ends it early. Every ad it plays answers exactly once.

#include <functional>

#include "engine/object/Ref.h"
#include "engine/services/AdsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/UIWindow.h"

class UIWindowAd final : public UIWindow {
public:
    using Done = std::function<void(engine::AdPresenter::Outcome)>;

    // set on the template
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Countdown;
    engine::Ref<engine::Button> CloseBtn;

    void Play(float seconds, Done done);
    void OnCloseEarly();
    float Remaining() const { return remaining_; }

    // Registers the window's template under "UI/Windows/UIWindowAd".
    static void RegisterTemplate();

protected:
    void Update() override;

private:
    void Finish(engine::AdPresenter::Outcome outcome);
    void ShowRemaining();

    float remaining_ = 0;
    int shownSeconds_ = -1;
    Done done_;
};

// Puts the local ads service's consent question and ads on screen: consent through the
// message box, ads in a UIWindowAd made under the window manager on first use (it stands
// for the ads service's own screen, so it is no window of the game's registry). An ad with
// no window manager or template to play in fails to open.
class UIAdPresenter final : public engine::AdPresenter {
public:
    void AskConsent(std::function<void(std::optional<bool>)> done) override;
    void Present(engine::AdKind kind, float seconds, std::function<void(Outcome)> done) override;

private:
    engine::Ref<UIWindowAd> window_;
};
