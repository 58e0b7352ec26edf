/*
 * Plays a single line of text in a box that fades in, drifts up, fades out and then closes its own
 * window. NOTICE::Show looks the window up and hands it the text; Show clears the last run, shows
 * the window and starts Play. Play's move tween starts the fade-out when it completes, and that
 * fade closes the window. The steps share two tween handles, which are killed before a new run.
 */
#include "ui/UIWindowNotice.h"

#include "core/FontManager.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"

namespace {
const engine::Vector3 kStart{0.0f, 100.0f, 0.0f};
const engine::Vector3 kEnd{0.0f, 130.0f, 0.0f};
}  // namespace

void UIWindowNotice::Show(const std::string& text) {
    // Must come first: a running toast's fade-out would otherwise go on and close the window under
    // the new text.
    ResetText();
    UIWindow::Show();
    Play(text);
}

void UIWindowNotice::ResetText() {
    TweenerAlpha.Kill();
    TweenerMove.Kill();
    if (Group) Group->SetAlpha(0.0f);
    if (Note) Note->transform()->SetLocalPosition(kStart);
}

void UIWindowNotice::Play(const std::string& text) {
    if (!Note || !Bg || !Group) return;
    Note->SetFont(FontManager::CurFont());
    Note->SetText(text);
    engine::RectTransform* bg = Bg->GetComponent<engine::RectTransform>();
    // Font and text are set by now, so the width is the new one: text 200 wide gives a box of 300,
    // its height unchanged.
    bg->SetSizeDelta({Note->preferredWidth() + 100.0f, bg->sizeDelta().y});
    // Undoes the offset from ResetText; the label is a child of the box and travels with it.
    Note->transform()->SetLocalPosition(engine::Vector3::zero());
    TweenerAlpha = engine::Tweens::Fade(Group.get(), 1.0f, 0.1f).SetUpdate(true);
    Bg->transform()->SetLocalPosition(kStart);
    TweenerMove = engine::Tweens::LocalMove(Bg->transform(), kEnd, 1.0f).SetEase(engine::Ease::Linear).SetUpdate(true);
    // The move is the clock: it ends at 1 s, the fade-out waits until 1.5 s and ends at 1.8 s,
    // where the window closes.
    TweenerMove.OnComplete([this] {
        TweenerAlpha.Kill();
        Group->SetAlpha(1.0f);
        TweenerAlpha = engine::Tweens::Fade(Group.get(), 0.0f, 0.3f).SetDelay(0.5f).SetUpdate(true).OnComplete([this] {
            Close();
        });
    });
}

void UIWindowNotice::OnDisabled() {
    TweenerAlpha.Kill();
    TweenerMove.Kill();
}

void UIWindowNotice::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowNotice", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        auto* window = root.AddComponent<UIWindowNotice>();
        window->IsStatic = true;  // a toast never hides, nor is hidden by, the popups
        window->SortingOrder = UIWindow::kToastOrder;
        window->Group = root.AddComponent<engine::CanvasGroup>();
        window->Group->SetBlocksRaycasts(false);
        engine::RectTransform* bg = UIBuilder::Rect(root, "Bg", {0.5f, 0.5f}, {300.0f, 64.0f});
        window->Bg = UIBuilder::AddImage(bg, UIArt::Panel, engine::Color(0.06f, 0.07f, 0.11f, 0.92f), true);
        engine::RectTransform* note = UIBuilder::Rect(*bg->gameObject(), "Note", {0.5f, 0.5f}, {1200.0f, 56.0f});
        window->Note = UIBuilder::AddLabel(note, 28, engine::Color(1.0f, 0.95f, 0.82f, 1.0f), engine::TextAnchor::MiddleCenter);
        window->Note->SetWrap(false);
        root.SetActive(false);
    });
}

void NOTICE::Show(const std::string& text) {
    // When no window is found, the text is dropped.
    if (UIWindowNotice* toast = UIWindowManager::Find<UIWindowNotice>()) toast->Show(text);
}

bool NOTICE::IsShow() { return UIWindowManager::IsShow<UIWindowNotice>(); }
