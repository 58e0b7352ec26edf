/*
 * Shows a line of speech in two steps: Play stores the text and raises IsBuild with the bubble at
 * scale zero, and the next OnUpdate wraps the text, sizes the bubble to it and starts the growth.
 * The end of the growth calls Close, which waits and shrinks the bubble away. Growth and closing
 * share the one tween handle, so each kills what is running before it starts its own. Create hands
 * the bubble out inactive, and Play must follow for it to be seen.
 */
#include "ui/StringDialog.h"

#include "core/UtilLabel.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

namespace {

constexpr float kLineWidth = 200.0f;
// Added to the measured text to give the background: a text of 120 by 30 gets a bubble of 160 by
// 72.
const engine::Vector2 kPadding{40.0f, 42.0f};

}  // namespace

StringDialog* StringDialog::Create(engine::Transform* owner, const engine::Vector3& offset) {
    StringDialog* dialog = Take<StringDialog>("StringDialog");
    if (!dialog) return nullptr;
    dialog->Init();
    dialog->Owner = owner;
    dialog->Offset = offset;
    dialog->IsBuild = false;
    dialog->gameObject()->SetActive(false);
    return dialog;
}

// The position is brought up to date before the object is activated, so the bubble does not appear
// at an old place. Scale zero keeps it unseen until OnUpdate has fitted it to the new text. A
// second Play before that update replaces the first text.
void StringDialog::Play(const std::string& text) {
    UpdatePos();
    gameObject()->SetActive(true);
    transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    MyString = text;
    IsBuild = true;
}

void StringDialog::Close(float delay, bool force) {
    // Lowered first, so a text that was played but not yet built cannot open the bubble again
    // after the close.
    IsBuild = false;
    tween_.Kill();
    if (force) {
        gameObject()->SetActive(false);
        return;
    }
    if (!IsShown()) return;
    // The callback runs later, so it holds a Ref and tests it instead of relying on this still
    // being there.
    const engine::Ref<StringDialog> self(this);
    tween_ = engine::Tweens::LocalScale(transform(), {0.0f, 0.0f, 0.0f}, 0.1f).SetDelay(delay).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void StringDialog::OnUpdate() {
    BaseDialog::OnUpdate();
    if (!IsBuild) return;
    // Lowered at once, so the wrapping and measuring run one time for a Play and not on each
    // update.
    IsBuild = false;
    if (MyText) {
        // The first entry of WrapText's result is what gets shown. The text has to be set before
        // textSize is read below, or the bubble would be fitted to the previous line.
        UIBuilder::SetText(MyText.get(), Util::WrapText(MyText.get(), MyString, kLineWidth, 0, false)[0]);
        const engine::Vector2 size = MyText->textSize();
        if (auto* rect = MyText->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
        if (Bg) {
            if (auto* rect = Bg->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size + kPadding);
        }
    }
    // A delayed close from the line before may still be waiting; left alive, it would shrink the
    // new line away.
    tween_.Kill();
    const engine::Ref<StringDialog> self(this);
    // Growth takes 0.2 s, the wait 4 s and the shrink 0.1 s, so an undisturbed line is gone about
    // 4.3 s after it was built.
    tween_ = engine::Tweens::LocalScale(transform(), {1.0f, 1.0f, 1.0f}, 0.2f).OnComplete([self] {
        if (self) self->Close(4.0f, false);
    });
}

void StringDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("StringDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({kLineWidth + kPadding.x, 80.0f});
        auto* dialog = root.AddComponent<StringDialog>();
        // the bubble grows up from the speaker's head
        engine::RectTransform* bg = UIBuilder::Rect(root, "Bg", {0.5f, 0.0f}, {kLineWidth + kPadding.x, 80.0f});
        dialog->Bg = UIBuilder::AddImage(bg, UIArt::Panel, engine::Color(0.96f, 0.95f, 0.91f, 0.97f), true);
        dialog->Bg->SetRaycastTarget(false);
        // A square turned by 45 degrees and set 7 units below the bottom edge; its lower corner
        // makes the point of the bubble. It has the same colour as the background so that the two
        // look like one shape.
        engine::RectTransform* tail = UIBuilder::Rect(*bg->gameObject(), "Tail", {0.5f, 0.0f}, {18.0f, 18.0f}, {0.0f, -7.0f});
        tail->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
        UIBuilder::AddImage(tail, UIArt::Square, engine::Color(0.96f, 0.95f, 0.91f, 0.97f), false)->SetRaycastTarget(false);
        engine::RectTransform* text = UIBuilder::Rect(*bg->gameObject(), "MyText", {0.5f, 0.5f}, {kLineWidth, 40.0f});
        dialog->MyText = UIBuilder::AddLabel(text, 22, engine::Color(0.11f, 0.12f, 0.18f, 1.0f), engine::TextAnchor::MiddleCenter);
        // The text arrives with its line breaks already put in by WrapText, so the label must not
        // break it again.
        dialog->MyText->SetWrap(false);
    });
}
