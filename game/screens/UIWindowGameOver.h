#pragma once
// UIWindowGameOver: the popup of a death that may still be revived. The player revives once
// for 2,000 gold or after a watched rewarded ad, or ends the run, which opens the result at
// once. The stage flow owns the one revival of a run (a second death goes straight to the
// result); this window only offers it. The back key does not close it.
//
// While the ad's answer is awaited every button is shut; the answer revives only if the
// window still shows then.

#include "engine/object/Ref.h"
#include "screens/RewardAdRequest.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class UIWindowGameOver final : public UIWindow {
public:
    static constexpr int kRevivalGold = 2000;

    // set on the template
    engine::Ref<engine::Button> RevivalGoldBtn;
    engine::Ref<engine::Button> RevivalADBtn;
    engine::Ref<engine::Button> ResultBtn;
    engine::Ref<engine::Label> GoldPrice;

    // Registers the window's template under "UI/Windows/UIWindowGameOver".
    static void RegisterTemplate();

    void Show() override;
    void OnRevivalGold();
    void OnRevivalAD();
    void OnResult();
    // closes the window and lets the stage flow revive the player character
    void RevivalMainChar();

    bool IsAdPending() const { return ad_.IsPending(); }

private:
    void EnableBtns(bool enabled);

    RewardAdRequest ad_;
};
