/*
 * Plays a timed advertisement in a popup and hands its outcome to a callback. UIAdPresenter makes
 * or reuses the window and calls Play, which stores the callback and starts the count. Update runs
 * the time down, and both endings, the timer and the close button, go through Finish. A held done_
 * is what marks an ad as running.
 */
#include "ui/UIWindowAd.h"

#include <cmath>

#include "core/STRING.h"
#include "engine/base/Format.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"

void UIWindowAd::Play(float seconds, Done done) {
    // An ad still running is answered before its callback is replaced, or its caller would wait
    // forever.
    if (done_) Finish(engine::AdPresenter::Outcome::ClosedEarly);
    remaining_ = std::max(0.0f, seconds);
    // No countdown reads -1, so the first ShowRemaining is sure to write the text.
    shownSeconds_ = -1;
    done_ = std::move(done);
    // texts in the language of the moment, not of the template's making
    UIBuilder::SetText(Title.get(), STRING::Get("txt_ads_title"));
    if (CloseBtn) UIBuilder::SetText(UIBuilder::ButtonLabel(CloseBtn.get()), STRING::Get("txt_ads_close"));
    Show();
    ShowRemaining();
}

void UIWindowAd::OnCloseEarly() { Finish(engine::AdPresenter::Outcome::ClosedEarly); }

void UIWindowAd::Update() {
    if (!done_) return;
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ <= 0) return Finish(engine::AdPresenter::Outcome::Watched);
    ShowRemaining();
}

void UIWindowAd::ShowRemaining() {
    // Rounded up: 4.2 s left reads 5, and the last fraction of a second still reads 1.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_ || !Countdown) return;
    shownSeconds_ = seconds;
    UIBuilder::SetText(Countdown.get(), engine::Format(STRING::Get("txt_ads_countdown"), seconds));
}

void UIWindowAd::Finish(engine::AdPresenter::Outcome outcome) {
    // Taken out before the call, because the callback may start the next ad and set a new done_,
    // which must not be cleared afterwards. By then the window is already closed, so that ad can
    // show it again.
    Done done = std::move(done_);
    done_ = nullptr;
    Close();
    if (done) done(outcome);
}

void UIWindowAd::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowAd", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        auto* window = root.AddComponent<UIWindowAd>();
        window->IsPopup = true;
        window->IsLockEsc = true;  // an ad ends by its own button
        UIBuilder::AddImage(UIBuilder::Fill(root, "Shade"), UIArt::Square, engine::Color(0.02f, 0.02f, 0.05f, 0.96f), false);
        engine::RectTransform* title = UIBuilder::Rect(root, "Title", {0.5f, 0.62f}, {900.0f, 90.0f});
        window->Title = UIBuilder::AddLabel(title, 56, engine::Color(1.0f, 0.86f, 0.3f, 1.0f), engine::TextAnchor::MiddleCenter);
        engine::RectTransform* count = UIBuilder::Rect(root, "Countdown", {0.5f, 0.48f}, {900.0f, 60.0f});
        window->Countdown = UIBuilder::AddLabel(count, 34, engine::Color(0.92f, 0.94f, 1.0f, 1.0f), engine::TextAnchor::MiddleCenter);
        window->CloseBtn = UIBuilder::AddButton(root, "CloseBtn", {1.0f, 1.0f}, {160.0f, 64.0f}, {-100.0f, -60.0f},
                                                engine::Color(0.35f, 0.37f, 0.45f, 1.0f));
        engine::Ref<UIWindowAd> self(window);
        window->CloseBtn->SetOnClick([self] {
            if (self) self->OnCloseEarly();
        });
        // Show returns early for an active window, so one left active here would never join the
        // popup stack.
        root.SetActive(false);
    });
}

void UIAdPresenter::AskConsent(std::function<void(std::optional<bool>)> done) {
    // Without a message window the question cannot be asked; nullopt keeps that apart from a
    // refusal.
    if (!UIWindowManager::IsValid() || !UIWindowManager::Find<UIWindowMessage>()) {
        done(std::nullopt);
        return;
    }
    MESSAGE::Show(eMessageType::YesNo, STRING::Get("txt_ads_consent"),
                  [done](eMessageResultType result) { done(result == eMessageResultType::OK); });
}

void UIAdPresenter::Present(engine::AdKind, float seconds, std::function<void(Outcome)> done) {
    // The reference reads as none once its window is destroyed, and the next ad then makes a new
    // one.
    if (!window_ && UIWindowManager::IsValid() && engine::Resources::HasTemplate("UI/Windows/UIWindowAd")) {
        if (engine::GameObject* made = UIWindowManager::Inst()->CreateWindow("UI/Windows/UIWindowAd")) {
            window_ = made->GetComponent<UIWindowAd>();
        }
    }
    if (!window_) {
        done(Outcome::FailedToOpen);
        return;
    }
    window_->Play(seconds, std::move(done));
}
