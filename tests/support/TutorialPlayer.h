#pragma once
// What a player taps at the first lobby entry of a new profile: the tutorial question
// (answered Yes or No), the tutorial's overlay, and the reward reveal of the three chests
// that both answers lead to. Only taps through the input layer; waits count frames.

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/UIWindowTutorial.h"
#include "screens/UIWindowUnlockItem.h"
#include "support/ScriptedPlayer.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"

namespace testing_support {

inline bool Usable(const engine::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->interactable();
}

// The question box once it shows; none after maxFrames.
inline UIWindowMessage* WaitTutorialQuestion(int maxFrames = 1200) {
    UIWindowMessage* box = nullptr;
    WaitFor([&box] {
        box = UIWindowManager::IsValid() && UIWindowManager::IsShow<UIWindowMessage>() ? UIWindowManager::Find<UIWindowMessage>()
                                                                                      : nullptr;
        return box != nullptr;
    }, maxFrames);
    return box;
}

// Taps Yes or No on the question; false when it never showed.
inline bool AnswerTutorial(bool yes, int maxFrames = 1200) {
    UIWindowMessage* box = WaitTutorialQuestion(maxFrames);
    if (!box) return false;
    engine::Button* button = yes ? (Usable(box->OKBtn2.get()) ? box->OKBtn2.get() : box->OKBtn.get())
                                 : (Usable(box->CancelBtn2.get()) ? box->CancelBtn2.get() : box->CancelBtn.get());
    if (!Usable(button)) return false;
    TapUI(button);
    return true;
}

// The reveal tapped through: Next on every reward but the last, once its buttons have faded
// in, then Home; false when the reveal did not show or its buttons never came.
inline bool TapThroughReveal(int maxFrames = 1200) {
    UIWindowUnlockItem* reveal = nullptr;
    if (!WaitFor([&reveal] {
            reveal = UIWindowManager::Find<UIWindowUnlockItem>();
            return reveal && reveal->IsShow();
        }, maxFrames)) {
        return false;
    }
    const auto ready = [reveal](const engine::Ref<engine::Button>& button) {
        return Usable(button.get()) && (!reveal->GroupBtn || reveal->GroupBtn->alpha() > 0.99f);
    };
    while (reveal->MyData.Remain() > 0) {
        if (!WaitFor([&] { return ready(reveal->NextBtn); }, maxFrames)) return false;
        TapUI(reveal->NextBtn.get());
    }
    if (!WaitFor([&] { return ready(reveal->HomeBtn); }, maxFrames)) return false;
    TapUI(reveal->HomeBtn.get());
    return true;
}

// The tutorial overlay while it shows, or none.
inline UIWindowTutorial* TutorialOverlay() {
    if (!UIWindowManager::IsValid()) return nullptr;
    auto* overlay = UIWindowManager::Find<UIWindowTutorial>();
    return overlay && overlay->IsShow() ? overlay : nullptr;
}

}  // namespace testing_support
