/*
 * Shows the credits over the whole screen and lets one touch dismiss them. OnShow locks the
 * full-screen button, starts the fade in and unlocks the button when the fade's time is up; a
 * touch locks it again, fades out and closes. The button's state is the one guard on this order,
 * and the fades and the waits beside them use the same durations.
 */
#include "screens/UIWindowAbout.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "screens/FrontArt.h"
#include "screens/RunArt.h"
#include "screens/UIWindowIntroMain.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIWindowAbout::OnShow() {
    UIWindow::OnShow();
    // The button has to be locked at every show, because the template leaves it active.
    if (TouchBtn) TouchBtn->SetInteractable(false);
    UpdateBg();
    StartCoroutine(_EnableTouch());
}

void UIWindowAbout::UpdateBg() {
    UIWindowIntroMain::UpdateBg(Bg.get());
    if (!Group) return;
    Group->SetAlpha(0.0f);
    // SetUpdate(true) keeps the fade on real time like the wait in _EnableTouch, so both end
    // together even with the game paused.
    engine::Tweens::Fade(Group.get(), 1.0f, kFadeIn).SetUpdate(true);
}

engine::Routine UIWindowAbout::_EnableTouch() {
    co_await engine::WaitForSecondsRealtime{kFadeIn};
    if (TouchBtn) TouchBtn->SetInteractable(true);
}

void UIWindowAbout::OnTouch() {
    // Locked at the first touch, so a second one during the 0.4 seconds of fading cannot start
    // another _PlayClose.
    if (TouchBtn) TouchBtn->SetInteractable(false);
    StartCoroutine(_PlayClose());
}

engine::Routine UIWindowAbout::_PlayClose() {
    if (Group) engine::Tweens::Fade(Group.get(), 0.0f, kFadeOut).SetUpdate(true);
    // Close comes after the wait; closing at once would cut the fade off.
    co_await engine::WaitForSecondsRealtime{kFadeOut};
    Close();
}

void UIWindowAbout::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowAbout", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowAbout>();
        window->IsPopup = true;
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        window->Group = root.AddComponent<engine::CanvasGroup>();
        UIBuilder::AddImage(UIBuilder::Fill(root, "Back"), UIArt::Square, engine::Color(0.02f, 0.03f, 0.06f, 1.0f), false);
        engine::RectTransform* bg = UIBuilder::Rect(root, "Bg", {0.5f, 0.5f}, {1280.0f, 720.0f});
        window->Bg = UIBuilder::AddTableImage(bg, "intro_bg", engine::Color(0.42f, 0.45f, 0.56f, 1.0f), false);
        engine::RectTransform* logo = UIBuilder::Rect(root, "Logo", {0.5f, 1.0f}, {520.0f, 220.0f}, {0.0f, -40.0f});
        UIBuilder::AddTableImage(logo, "intro_logo", engine::Color::white(), false)->SetRaycastTarget(false);
        engine::RectTransform* card = UIBuilder::Rect(root, "Credits", {0.5f, 0.5f}, {760.0f, 300.0f}, {0.0f, -110.0f});
        UIBuilder::AddImage(card, UIArt::Panel, FrontArt::kShade, true)->SetRaycastTarget(false);
        engine::Label* credits = RunArt::Text(*card->gameObject(), "Text", {0.5f, 0.5f}, {700.0f, 270.0f}, {}, 28,
                                              RunArt::kText, engine::TextAnchor::MiddleCenter);
        texts->Add(credits, "txt_about_credits");
        engine::Label* hint = RunArt::Text(root, "Hint", {0.5f, 0.0f}, {700.0f, 40.0f}, {0.0f, 24.0f}, 24, RunArt::kMuted,
                                           engine::TextAnchor::MiddleCenter);
        texts->Add(hint, "txt_about_touch");
        engine::RectTransform* touch = UIBuilder::Fill(root, "TouchBtn");
        // The image is fully transparent but still takes touches, which gives the button its area.
        // It is the last child added, so it lies over the credits and the hint.
        UIBuilder::AddImage(touch, UIArt::Square, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), false);
        window->TouchBtn = touch->gameObject()->AddComponent<engine::Button>();
        // A scale of 1 means the press shows no shrinking.
        window->TouchBtn->SetPressedScale(1.0f);
        UIWindowAbout* self = window;
        window->TouchBtn->SetOnClick([self] { self->OnTouch(); });
        root.SetActive(false);
    });
}
