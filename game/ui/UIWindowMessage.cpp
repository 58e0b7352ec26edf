/*
 * Shows a message box and reports the player's choice to the caller at most once. ShowMsg sets the
 * texts, fits the box to them, stores the callback and picks the buttons by message type. OnOK and
 * Close then close the window and send their result through Answer, which empties Callback before
 * calling it. The MESSAGE functions reach the one shared box through the window manager, so a new
 * message replaces an open one.
 */
#include "ui/UIWindowMessage.h"

#include <algorithm>

#include "core/FontManager.h"
#include "core/STRING.h"
#include "engine/resources/Resources.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"

namespace {

// The buttons of one message type. With pair set, the two sides use OKBtn2 and CancelBtn2 next to
// each other, otherwise the centred OKBtn or CancelBtn; close adds the corner button. A null key
// leaves that side hidden.
struct Layout {
    bool pair;
    bool close;
    const char* ok;      // the OK side, or none
    const char* cancel;  // the Cancel side, or none
};

// by eMessageType
constexpr Layout kLayouts[] = {
    {true, false, "txt_msg_btn_ok", "txt_msg_btn_cancel"},
    {false, true, "txt_msg_btn_ok", nullptr},
    {false, true, nullptr, "txt_msg_btn_cancel"},
    {true, false, "txt_msg_btn_review", "txt_msg_btn_review_next"},
    {true, false, "txt_msg_btn_update", "txt_msg_btn_cancel"},
    {true, false, "txt_link_shop", "txt_msg_btn_cancel"},
    {true, false, "txt_shop_buy", "txt_msg_btn_cancel"},
    {true, false, "txt_msg_btn_yes", "txt_msg_btn_no"},
};

void Hide(engine::Button* button) {
    if (button) button->gameObject()->SetActive(false);
}

void UseFont(engine::Label* label) {
    if (label) label->SetFont(FontManager::CurFont());
}

}  // namespace

void UIWindowMessage::ShowMsg(eMessageType type, const std::string& title, const std::string& text,
                              CallbackDelegate callback) {
    // a box replaced while open still answers its caller, so no one waits for it for ever
    if (IsShow()) Answer(eMessageResultType::Cancel);
    SetTitle(title);
    if (Content) {
        // The font is set before the height is measured, because the measured height depends on
        // it.
        UseFont(Content.get());
        Content->SetText(text);
        if (Bg) {
            // With the template's margins of 200 and limits of 300 and 600, a text 60 high gives
            // 260 and is raised to 300, one of 250 gives 450, and one of 500 is held at 600, where
            // the label cuts it with an ellipsis. The inner max keeps the upper limit from falling
            // below the lower one, which std::clamp does not allow.
            const float height = std::clamp(Content->preferredHeight() + ContentMin, BgMin, std::max(BgMin, BgMax));
            Bg->SetSizeDelta({Bg->sizeDelta().x, height});
        }
    }
    Callback = std::move(callback);
    UpdateBtn(type);
    Show();
}

// An empty title is replaced by the text under the key DefaultTitle; a given title is shown as it
// is and not looked up.
void UIWindowMessage::SetTitle(const std::string& title) {
    if (!Title) return;
    UseFont(Title.get());
    Title->SetText(title.empty() ? STRING::Get(DefaultTitle) : title);
}

// The number of the type is its row in kLayouts, so the enum and the table must keep the same
// order. Row 1, for example, shows the corner button and the centred OK and leaves the other three
// hidden.
void UIWindowMessage::UpdateBtn(eMessageType type) {
    // The box is reused, so the buttons of the previous message are hidden before the new ones are
    // chosen.
    for (engine::Button* button : {CloseBtn.get(), OKBtn.get(), CancelBtn.get(), OKBtn2.get(), CancelBtn2.get()}) Hide(button);
    // The unsigned cast would turn a negative value into a very large one, so the range test below
    // catches both ends.
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(kLayouts)) return;  // no buttons; the back key still answers Cancel
    const Layout& layout = kLayouts[index];
    if (layout.close && CloseBtn) CloseBtn->gameObject()->SetActive(true);
    if (layout.ok) EnableBtn(layout.pair ? OKBtn2.get() : OKBtn.get(), layout.ok);
    if (layout.cancel) EnableBtn(layout.pair ? CancelBtn2.get() : CancelBtn.get(), layout.cancel);
}

void UIWindowMessage::EnableBtn(engine::Button* button, const char* key) {
    if (!button) return;
    button->gameObject()->SetActive(true);
    if (engine::Label* label = UIBuilder::ButtonLabel(button)) {
        UseFont(label);
        label->SetText(STRING::Get(key));
    }
}

// Calls the base Close, because this class's own would answer Cancel and use up the callback
// before OK is sent. Closing comes before the answer, so a callback that opens the box again does
// not have it closed behind it.
void UIWindowMessage::OnOK() {
    UIWindow::Close();
    Answer(eMessageResultType::OK);
}

// The corner button, both Cancel buttons and the back key end here, so they all answer Cancel.
void UIWindowMessage::Close() {
    UIWindow::Close();
    Answer(eMessageResultType::Cancel);
}

void UIWindowMessage::Answer(eMessageResultType result) {
    // Callback is also empty after an answer, so closing the box a second time reports nothing.
    if (!Callback) return;
    // taken first: the answer may show the box again with a new callback
    const CallbackDelegate callback = std::move(Callback);
    // A moved-from std::function has no specified content, so it is emptied explicitly; the test
    // above relies on that.
    Callback = nullptr;
    callback(result);
}

void UIWindowMessage::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowMessage", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        // the dimmed screen behind the box takes every touch
        UIBuilder::AddImage(rect, UIArt::Square, engine::Color(0.02f, 0.03f, 0.06f, 0.72f), false);
        auto* window = root.AddComponent<UIWindowMessage>();
        window->IsPopup = true;
        // the text's margins in the box: a box grown by them holds the whole text
        constexpr float kTextTop = 110.0f, kTextBottom = 90.0f;
        window->ContentMin = kTextTop + kTextBottom;
        window->BgMin = 300.0f;
        window->BgMax = 600.0f;
        window->DefaultTitle = "txt_msg_title";

        engine::RectTransform* bg = UIBuilder::Rect(root, "Bg", {0.5f, 0.5f}, {680.0f, 300.0f});
        UIBuilder::AddImage(bg, UIArt::Panel, engine::Color(0.11f, 0.13f, 0.2f, 0.97f), true);
        window->Bg = bg;
        engine::GameObject& box = *bg->gameObject();
        // the broadcast's red stripe under the title
        engine::RectTransform* stripe = UIBuilder::Rect(box, "Stripe", {0.5f, 1.0f}, {600.0f, 4.0f}, {0.0f, -76.0f});
        UIBuilder::AddImage(stripe, UIArt::Square, engine::Color(0.9f, 0.22f, 0.26f, 1.0f), false);

        engine::RectTransform* title = UIBuilder::Rect(box, "Title", {0.5f, 1.0f}, {560.0f, 56.0f}, {0.0f, -16.0f});
        window->Title = UIBuilder::AddLabel(title, 34, engine::Color(1.0f, 0.86f, 0.45f, 1.0f), engine::TextAnchor::MiddleCenter);
        window->Title->SetBestFit(true, 20, 34);

        // These are the margins that ContentMin adds up: the smallest box, 300 high, leaves 100
        // for the text.
        engine::RectTransform* content = UIBuilder::Fill(box, "Content", 50.0f, kTextTop, 50.0f, kTextBottom);
        window->Content = UIBuilder::AddLabel(content, 28, engine::Color(0.92f, 0.94f, 1.0f, 1.0f), engine::TextAnchor::MiddleCenter);
        window->Content->SetVerticalOverflow(engine::VerticalOverflow::Ellipsis);

        const engine::Color ok(0.86f, 0.24f, 0.27f, 1.0f), cancel(0.3f, 0.35f, 0.47f, 1.0f);
        window->CloseBtn = UIBuilder::AddButton(box, "CloseBtn", {1.0f, 1.0f}, {56.0f, 56.0f}, {-12.0f, -12.0f}, cancel);
        if (engine::Label* x = UIBuilder::ButtonLabel(window->CloseBtn.get())) x->SetText("X");
        window->OKBtn = UIBuilder::AddButton(box, "OKBtn", {0.5f, 0.0f}, {260.0f, 72.0f}, {0.0f, 28.0f}, ok);
        window->CancelBtn = UIBuilder::AddButton(box, "CancelBtn", {0.5f, 0.0f}, {260.0f, 72.0f}, {0.0f, 28.0f}, cancel);
        // Two buttons 260 wide with centres 290 apart leave a gap of 30 between them.
        window->OKBtn2 = UIBuilder::AddButton(box, "OKBtn2", {0.5f, 0.0f}, {260.0f, 72.0f}, {-145.0f, 28.0f}, ok);
        window->CancelBtn2 = UIBuilder::AddButton(box, "CancelBtn2", {0.5f, 0.0f}, {260.0f, 72.0f}, {145.0f, 28.0f}, cancel);
        UIWindowMessage* self = window;
        // The buttons sit under the window's own root, so the plain pointer they capture belongs
        // to the same object tree.
        for (engine::Button* button : {window->OKBtn.get(), window->OKBtn2.get()}) button->SetOnClick([self] { self->OnOK(); });
        for (engine::Button* button : {window->CloseBtn.get(), window->CancelBtn.get(), window->CancelBtn2.get()}) {
            button->SetOnClick([self] { self->Close(); });
        }
        root.SetActive(false);
    });
}

// The empty title passed on makes SetTitle use the default one.
void MESSAGE::Show(eMessageType type, const std::string& text, UIWindowMessage::CallbackDelegate callback) {
    Show(type, std::string(), text, std::move(callback));
}

void MESSAGE::Show(eMessageType type, const std::string& title, const std::string& text,
                   UIWindowMessage::CallbackDelegate callback) {
    // Find makes the box on first use. When it gives none, no message appears and the callback is
    // dropped without an answer.
    if (UIWindowMessage* box = UIWindowManager::Find<UIWindowMessage>()) box->ShowMsg(type, title, text, std::move(callback));
}

// This asks through Find as well, so the question itself can make the box, still hidden.
bool MESSAGE::IsShow() { return UIWindowManager::IsShow<UIWindowMessage>(); }
