/*
 * Plays a prologue as one coroutine on real time: three picture panels fade in one after another
 * while a story text is typed, then a start button appears. Showing the window resets the pictures
 * and starts _Play, which queues shakes in DataList and goes on without waiting, while Update
 * moves them frame by frame. The start button fades the whole window out and closes it, and
 * closing hands control to the stored callback. DisableEsc blocks Close while it is set, so
 * OnStartGame has to clear it first.
 */
#include "screens/UIWindowOpening.h"

#include <algorithm>
#include <memory>

#include "core/STRING.h"
#include "core/UtilLabel.h"
#include "core/UtilResources.h"
#include "core/UtilTween.h"
#include "engine/base/Random.h"
#include "engine/base/Utf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask2D.h"
#include "profile/SoundManager.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "ui/TextTypewriter.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

namespace {

engine::RectTransform* RectOf(const engine::Component* c) {
    return c ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

float RectWidth(const engine::Component* c) {
    engine::RectTransform* rect = RectOf(c);
    return rect ? rect->rect().width : 0.0f;
}

float RectHeight(const engine::Component* c) {
    engine::RectTransform* rect = RectOf(c);
    return rect ? rect->rect().height : 0.0f;
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

// Every tween of the prologue runs on real time.
void FadeGroup(engine::CanvasGroup* group, float to, float duration) {
    if (group) engine::Tweens::Fade(group, to, duration).SetUpdate(true);
}

void MoveFrom(engine::Component* c, engine::Vector3 from, engine::Vector3 to, float duration, engine::Ease ease) {
    Util::PlayUITweenPosition(RectOf(c), from, to, duration, true, ease);
}

}  // namespace

// Both fields are set before Show, because the window can be closed as soon as it is up. A
// callback left from an earlier call is replaced without being run.
void UIWindowOpening::ShowOpening(bool disableEsc, std::function<void()> callback) {
    USER::Data().Opening = true;
    Callback = std::move(callback);
    DisableEsc = disableEsc;
    Show();
}

// The reset comes before the base class shows the window, so a replay does not flash the end state
// of the last run.
void UIWindowOpening::Show() {
    ResetUI();
    UIWindow::Show();
    StartCoroutine(_Play());
}

// Puts back what _Play and OnStartGame change. Pictures that enter later are made inactive, while
// S2_Dragon and S3_Wanted stay active: they belong to their panel from its first moment and hide
// with its alpha.
void UIWindowOpening::ResetUI() {
    if (Body) Body->SetAlpha(1.0f);
    if (Touch) {
        Util::SetActive(Touch, false);
        if (auto* group = Touch->gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.0f);
    }
    for (engine::CanvasGroup* scene : {S1.get(), S2.get(), S3.get()}) {
        if (scene) scene->SetAlpha(0.0f);
    }
    for (engine::Image* image : {S1_DwarfEye.get(), S1_Dragon.get(), S2_King.get(), S3_Leo.get(), S3_Ana.get(), S3_Star.get()}) {
        Util::SetActive(image, false);
    }
    // _Play moves the star by 70 units from where it stands, to (47, -24) from here. Without this
    // line a replay would start it further up and to the right.
    if (engine::RectTransform* star = RectOf(S3_Star.get())) star->SetAnchoredPosition({-23.0f, -94.0f});
}

// Counted from the start of Scenario->Play, S1 fades in at 1 s, S2 at 7.5 s, S3 at 14 s, and the
// button can come at 17 s. The text begins at 2 s and takes 12 s, so it should stand complete as
// S3 begins. Tweens and shakes run beside the waits: changing a wait shifts the pictures after it
// but not the text.
engine::Routine UIWindowOpening::_Play() {
    // 0: the music and the story text, laid out once before it is typed
    if (SoundManager* sound = SoundManager::Inst()) sound->PlayBGM("BGM_Intro", 1.0f);
    engine::Label* text = Scenario ? Scenario->Txt.get() : nullptr;
    if (text) {
        SetAlpha(text, 0.0f);
        text->SetFontSize(24);
        UIBuilder::SetText(text, STRING::Get("TXT_PROLOGUE_1"));
    }
    co_await engine::NextFrame{};

    // 1: typed in exactly the lines it will stand in, over 12 s after 2 s
    if (text && Scenario) {
        std::string laid;
        // Joining the laid out lines with explicit breaks fixes the wrapping, so a word does not
        // jump to the next line while it is being typed.
        for (const std::string& line : Util::GetLabelLines(text)) {
            if (!laid.empty()) laid += '\n';
            laid += line;
        }
        SetAlpha(text, 1.0f);
        // 240 code points give a speed of 20 a second. Bytes would not do, because a UTF-8
        // character can take up to four of them and the pace would then depend on the language.
        Scenario->Speed = static_cast<float>(engine::Utf::CodePointCount(laid)) / 12.0f;
        Scenario->Play(laid, 2.0f);
    }
    co_await engine::WaitForSecondsRealtime{1.0f};

    // 2-4: the dragon over the dwarves' mountain
    FadeGroup(S1.get(), 1.0f, 1.0f);
    co_await engine::WaitForSecondsRealtime{2.5f};
    Add(RectOf(S1.get()), eCameraEffectType::Shake, 4.0f, 1.0f);
    if (S1_Dragon) {
        Util::SetActive(S1_Dragon, true);
        // Enters from one picture height above its place, 220 units at the template's size. The
        // panel's mask clips what lies outside the view.
        MoveFrom(S1_Dragon.get(), {0.0f, RectHeight(S1_Dragon.get()), 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, engine::Ease::OutExpo);
    }
    co_await engine::WaitForSecondsRealtime{1.0f};
    Util::SetActive(S1_DwarfEye, true);
    co_await engine::WaitForSecondsRealtime{3.0f};

    // 5-7: the dragon before the king
    FadeGroup(S2.get(), 1.0f, 1.0f);
    if (S2_Dragon) Util::PlayTweenScale(S2_Dragon->transform(), {2.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 1.0f}, 1.0f, 0.0f,
                                        engine::Ease::OutQuad)
        .SetUpdate(true);
    Add(RectOf(S2.get()), eCameraEffectType::Shake, 1.0f, 1.0f);
    co_await engine::WaitForSecondsRealtime{2.5f};
    if (S2_King) {
        Util::SetActive(S2_King, true);
        // The fade starts from the current alpha, which is 1 from the template or an earlier run,
        // so it has to be cleared first.
        SetAlpha(S2_King.get(), 0.0f);
        engine::Tweens::Fade(S2_King.get(), 1.0f, 1.0f).SetUpdate(true);
        MoveFrom(S2_King.get(), {RectWidth(S2_King.get()), 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, engine::Ease::OutQuad);
    }
    co_await engine::WaitForSecondsRealtime{1.0f};
    co_await engine::WaitForSecondsRealtime{3.0f};

    // 8-10: the wanted poster, our two heroes and their star
    FadeGroup(S3.get(), 1.0f, 1.0f);
    if (S3_Wanted) Util::PlayTweenScale(S3_Wanted->transform(), {3.0f, 3.0f, 3.0f}, {1.0f, 1.0f, 1.0f}, 0.5f, 0.0f,
                                        engine::Ease::OutQuad)
        .SetUpdate(true);
    co_await engine::WaitForSecondsRealtime{1.5f};
    Util::SetActive(S3_Leo, true);
    Util::SetActive(S3_Ana, true);
    MoveFrom(S3_Leo.get(), {RectWidth(S3_Leo.get()), 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, engine::Ease::InOutExpo);
    MoveFrom(S3_Ana.get(), {-RectWidth(S3_Ana.get()), 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, engine::Ease::InOutExpo);
    co_await engine::WaitForSecondsRealtime{0.5f};
    if (S3_Star) {
        engine::Image* star = S3_Star.get();
        Util::SetActive(star, true);
        SetAlpha(star, 0.0f);
        // The tween callbacks run after this coroutine has moved on, so they hold a Ref and test
        // it in case the star is gone.
        const engine::Ref<engine::Image> starRef(star);
        // Half a second in and half a second out fill the same second in which the slide below
        // carries the star away.
        engine::Tweens::Fade(star, 1.0f, 0.5f).SetUpdate(true).OnComplete([starRef] {
            if (starRef) engine::Tweens::Fade(starRef.get(), 0.0f, 0.5f).SetUpdate(true);
        });
        Util::PlayTweenScale(star->transform(), {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.5f, 0.0f, engine::Ease::OutQuad)
            .SetUpdate(true);
        auto spin = std::make_shared<float>(0.0f);
        // One turn of -360 degrees a second, repeated without end. The linear ease hides the seam:
        // -360 and 0 look the same and the speed does not change there. Getter and setter share
        // the angle on the heap because they outlive this block.
        engine::Tweens::Float(
            star, [spin] { return *spin; },
            [spin, starRef](float z) {
                *spin = z;
                if (starRef) starRef->transform()->SetLocalEulerAngles({0.0f, 0.0f, z});
            },
            -360.0f, 1.0f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetUpdate(true);
        if (engine::RectTransform* rect = RectOf(star)) {
            const engine::Vector2 at = rect->anchoredPosition();
            MoveFrom(star, {at.x, at.y, 0.0f}, {at.x + 70.0f, at.y + 70.0f, 0.0f}, 1.0f, engine::Ease::OutQuad);
        }
    }
    co_await engine::WaitForSecondsRealtime{1.0f};

    // 11-12: the start button once the story stands
    while (Scenario && Scenario->IsTyping()) co_await engine::NextFrame{};
    if (Touch) {
        Util::SetActive(Touch, true);
        // Needed on a replay, because OnStartGame turned the button off in the run before.
        Touch->SetInteractable(true);
        FadeGroup(Touch->gameObject()->GetComponent<engine::CanvasGroup>(), 1.0f, 1.0f);
    }
}

void UIWindowOpening::OnStartGame() {
    // Turned off at once, so a second press during the fade cannot start another fade and close.
    if (Touch) Touch->SetInteractable(false);
    // Has to come before both ways of closing below, since Close returns at once while the flag is
    // set.
    DisableEsc = false;
    if (!Body) {
        Close();
        return;
    }
    const engine::Ref<UIWindowOpening> self(this);
    engine::Tweens::Fade(Body.get(), 0.0f, 1.0f).SetUpdate(true).OnComplete([self] {
        if (self) self->Close();
    });
}

void UIWindowOpening::Close() {
    if (DisableEsc) return;
    // Closing a window that is already hidden ends here and does not reach the callback.
    if (!IsShow()) return;
    UIWindow::Close();
    // taken first: the callback may show the prologue again
    const std::function<void()> callback = std::move(Callback);
    Callback = nullptr;
    if (callback) callback();
}

void UIWindowOpening::Play(engine::RectTransform* rect, eCameraEffectType type, float amount, float duration) {
    Add(rect, type, amount, duration);
}

// The position at the time of the call becomes the centre of the shake and the place the rectangle
// returns to. It should therefore be at rest when this is called, and nothing else should move it
// until the shake ends.
void UIWindowOpening::Add(engine::RectTransform* rect, eCameraEffectType type, float amount, float duration) {
    if (!rect) return;
    const engine::Vector2 at = rect->anchoredPosition();
    DataList.push_back({type, duration, amount, rect, {at.x, at.y, 0.0f}});
}

void UIWindowOpening::ForceDone() {
    for (Data& data : DataList) data.Type = eCameraEffectType::None;
}

// A shake of 1 s at 60 frames a second jitters for about 60 frames. The next frame puts the
// rectangle back and marks the entry None, and the frame after that drops it. Entries whose
// rectangle is gone are dropped before the loop uses them.
void UIWindowOpening::Update() {
    std::erase_if(DataList, [](const Data& data) { return data.Type == eCameraEffectType::None || !data.Rect; });
    for (Data& data : DataList) {
        if (data.Type != eCameraEffectType::Shake) continue;
        if (data.Duration <= 0.0f) {
            data.Type = eCameraEffectType::None;
            data.Duration = 0.0f;
            data.Rect->SetAnchoredPosition({data.OriginalPos.x, data.OriginalPos.y});
            continue;
        }
        // The offset is added to OriginalPos and not to the current position, so the rectangle
        // cannot drift over many frames.
        const engine::Vector3 jitter = engine::Random::insideUnitSphere() * data.Amount;
        data.Rect->SetAnchoredPosition({data.OriginalPos.x + jitter.x, data.OriginalPos.y + jitter.y});
        data.Duration -= engine::Time::unscaledDeltaTime();
    }
}

namespace {

// One panel of the strip: its scene picture under a frame, clipping what slides in.
engine::CanvasGroup* AddPanel(engine::GameObject& body, const char* name, float x, const char* backdrop) {
    // Panels are 392 wide and stand 412 apart, which leaves a gap of 20. The view inside the
    // border of 8 is 376 by 424.
    engine::RectTransform* frame = UIBuilder::Rect(body, name, {0.5f, 0.5f}, {392.0f, 440.0f}, {x, 60.0f});
    UIBuilder::AddImage(frame, UIArt::Square, engine::Color(0.96f, 0.95f, 0.91f, 1.0f), false);
    // The group sits on the frame, so one alpha fades the frame, the backdrop and the pictures
    // together.
    auto* group = frame->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* view = UIBuilder::Fill(*frame->gameObject(), "View", 8.0f, 8.0f, 8.0f, 8.0f);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    UIBuilder::AddTableImage(view, backdrop, engine::Color::white(), false);
    return group;
}

engine::Image* AddPicture(engine::CanvasGroup* panel, const char* name, const char* sprite, engine::Vector2 size,
                          engine::Vector2 anchor) {
    // Child 0 is the view made by AddPanel. Another child put on the frame before it would receive
    // the pictures instead, outside the mask.
    engine::GameObject& view = *panel->transform()->GetChild(0)->gameObject();
    engine::RectTransform* rect = UIBuilder::Rect(view, name, anchor, size);
    return UIBuilder::AddTableImage(rect, sprite, engine::Color::white(), false);
}

}  // namespace

void UIWindowOpening::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowOpening", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowOpening>();
        window->IsPopup = true;
        window->Body = root.AddComponent<engine::CanvasGroup>();
        UIBuilder::AddImage(UIBuilder::Fill(root, "Dark"), UIArt::Square, engine::Color(0.06f, 0.07f, 0.11f, 1.0f), false);

        window->S1 = AddPanel(root, "S1", -412.0f, "prologue_s1");
        window->S1_Dragon = AddPicture(window->S1.get(), "S1_Dragon", "prologue_dragon", {300.0f, 220.0f}, {0.5f, 1.0f});
        window->S1_DwarfEye = AddPicture(window->S1.get(), "S1_DwarfEye", "prologue_dwarf_eye", {200.0f, 150.0f}, {0.0f, 0.0f});
        window->S2 = AddPanel(root, "S2", 0.0f, "prologue_s2");
        window->S2_Dragon = AddPicture(window->S2.get(), "S2_Dragon", "prologue_dragon", {240.0f, 176.0f}, {0.5f, 1.0f});
        window->S2_King = AddPicture(window->S2.get(), "S2_King", "prologue_king", {220.0f, 250.0f}, {1.0f, 0.0f});
        window->S3 = AddPanel(root, "S3", 412.0f, "prologue_s3");
        window->S3_Wanted = AddPicture(window->S3.get(), "S3_Wanted", "prologue_wanted", {250.0f, 300.0f}, {0.5f, 1.0f});
        window->S3_Leo = AddPicture(window->S3.get(), "S3_Leo", "prologue_leo", {170.0f, 200.0f}, {1.0f, 0.0f});
        window->S3_Ana = AddPicture(window->S3.get(), "S3_Ana", "prologue_ana", {170.0f, 200.0f}, {0.0f, 0.0f});
        window->S3_Star = AddPicture(window->S3.get(), "S3_Star", "prologue_star", {90.0f, 90.0f}, {0.5f, 0.5f});

        engine::RectTransform* story = UIBuilder::Rect(root, "Scenario", {0.5f, 0.0f}, {860.0f, 110.0f}, {0.0f, 24.0f});
        engine::Label* label = UIBuilder::AddLabel(story, 24, engine::Color(0.96f, 0.95f, 0.91f, 1.0f),
                                                   engine::TextAnchor::MiddleCenter);
        label->SetRichText(true);
        window->Scenario = story->gameObject()->AddComponent<TextTypewriter>();
        window->Scenario->Txt = label;

        engine::Button* touch = UIBuilder::AddButton(root, "Touch", {1.0f, 0.0f}, {240.0f, 72.0f}, {-24.0f, 24.0f}, FrontArt::kRed);
        // ResetUI and the end of _Play look this group up on the button; without it the button
        // would appear with no fade.
        touch->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        texts->Add(UIBuilder::ButtonLabel(touch), "txt_prologue_start");
        window->Touch = touch;
        UIWindowOpening* self = window;
        touch->SetOnClick([self] { self->OnStartGame(); });
        root.SetActive(false);
    });
}
