/*
 * Plays a full-screen picture as a timed sequence of fade in, wait for a touch, fade out and
 * close. OnShow starts the first fade together with a coroutine that enables the button when the
 * fade's time is up; OnTouch starts the second fade with a coroutine that closes the window. The
 * button's interactable state is the only record of the phase, so a touch counts just once and
 * only between the two fades.
 */
#include "screens/UIWindowEndingScene.h"

#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "profile/SoundManager.h"
#include "screens/RunArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

// Divides the larger ratio by the smaller, so the result is never below 1. A 21:9 screen gives
// 2.333 / 1.778 = 1.3125, and a 4:3 screen gives 1.778 / 1.333 = 1.333. The negated test also
// sends NaN to the neutral scale of 1.
float UIWindowEndingScene::CoverScale(float aspect) {
    if (!(aspect > 0.0f)) return 1.0f;
    return aspect > kDesignAspect ? aspect / kDesignAspect : kDesignAspect / aspect;
}

void UIWindowEndingScene::OnShow() {
    if (TouchBtn) TouchBtn->SetInteractable(false);
    if (Bg) {
        const float height = static_cast<float>(engine::Screen::height());
        // Both sides are floats because an integer division would turn 1920 / 1080 into 1. A
        // height of zero falls back to the design aspect, which gives a scale of 1.
        const float aspect = height > 0.0f ? static_cast<float>(engine::Screen::width()) / height : kDesignAspect;
        Bg->transform()->SetLocalScale(engine::Vector3::one() * CoverScale(aspect));
        engine::Color c = Bg->color();
        // Set to transparent first, so a repeated showing fades in again from nothing.
        c.a = 0.0f;
        Bg->SetColor(c);
        engine::Tweens::Fade(Bg.get(), 1.0f, kFadeIn).SetUpdate(true);
    }
    if (SoundManager* sound = SoundManager::Inst()) sound->PlayBGM("BGM_Ending", 1.0f);
    StartCoroutine(_EnableTouch());
}

engine::Routine UIWindowEndingScene::_EnableTouch() {
    co_await engine::WaitForSecondsRealtime{kFadeIn};
    // The button is tested after the wait, as it may have gone in the meantime.
    if (TouchBtn) TouchBtn->SetInteractable(true);
}

// Turning the button off at once makes a second touch during the fade return at the test above, so
// _Close is started only once per showing.
void UIWindowEndingScene::OnTouch() {
    if (!TouchBtn || !TouchBtn->IsInteractable()) return;
    TouchBtn->SetInteractable(false);
    if (Bg) engine::Tweens::Fade(Bg.get(), 0.0f, kFadeOut).SetUpdate(true);
    StartCoroutine(_Close());
}

engine::Routine UIWindowEndingScene::_Close() {
    // Waits as long as the fade in OnTouch lasts; change one without the other and the window
    // closes too early or lingers.
    co_await engine::WaitForSecondsRealtime{kFadeOut};
    Close();
}

void UIWindowEndingScene::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowEndingScene", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        // Popup has to set texts through its reference parameter, since it is used below without a
        // test.
        auto* window = RunArt::Popup<UIWindowEndingScene>(root, 1.0f, texts);
        window->IsLockEsc = true;
        // Laid out at 1280 by 720, the 16:9 shape CoverScale reckons with. The texts are children
        // of the picture and so are scaled along with it.
        engine::RectTransform* bg = UIBuilder::Rect(root, "Bg", {0.5f, 0.5f}, {1280.0f, 720.0f});
        window->Bg = UIBuilder::AddTableImage(bg, "ui_ending_scene", engine::Color::white(), false);
        engine::GameObject& picture = *bg->gameObject();
        texts->Add(RunArt::Text(picture, "Thanks", {0.5f, 1.0f}, {1000.0f, 80.0f}, {0.0f, -40.0f}, 56, FrontArt::kGold,
                                engine::TextAnchor::MiddleCenter),
                   "txt_ending_thanks");
        engine::RectTransform* hint = UIBuilder::Rect(picture, "TouchHint", {0.5f, 0.0f}, {460.0f, 52.0f}, {0.0f, 20.0f});
        UIBuilder::AddImage(hint, UIArt::Panel, FrontArt::kShade, true)->SetRaycastTarget(false);
        texts->Add(RunArt::Text(*hint->gameObject(), "Touch", {0.5f, 0.5f}, {440.0f, 44.0f}, {}, 26, engine::Color::white(),
                                engine::TextAnchor::MiddleCenter),
                   "txt_ending_touch");
        auto* touch = root.AddComponent<engine::Button>();
        // The button sits on the root, so any other pressed scale would resize the whole window
        // under the finger.
        touch->SetPressedScale(1.0f);
        window->TouchBtn = touch;
        UIWindowEndingScene* self = window;
        touch->SetOnClick([self] { self->OnTouch(); });
        root.SetActive(false);
    });
}
