/*
 * Plays queued banners one at a time by chaining callbacks. Show adds a challenge to the queue and
 * starts Play if it is the only entry. Play sizes the banner to its text and slides it in,
 * SlideOut waits and slides it back, and Done removes the entry, may report an achievement and
 * returns to Play. An empty queue is the only thing that makes Play close the window.
 */
#include "screens/UIWindowChallengeAlarm.h"

#include <algorithm>

#include "core/STRING.h"
#include "core/UtilLabel.h"
#include "core/UtilTween.h"
#include "data/records/ChallengeInfo.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "profile/SocialServiceManager.h"
#include "screens/FrontArt.h"
#include "screens/LobbyMain.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"

namespace {

constexpr float kIconSize = 56.0f;
constexpr float kGap = 14.0f;
// The body is this much wider than its contents; as the contents are centred, 50 is left on either
// side.
constexpr float kBodyPadding = 100.0f;

}  // namespace

void UIWindowChallengeAlarm::Show(const ChallengeInfo& data) {
    // a static window is never listed as shown: its own object tells
    if (!gameObject()->activeSelf()) UIWindow::Show();
    // The entry stays at the front while its banner plays, so a size of 1 after the push means
    // nothing was queued ahead and the chain must be started here. With a larger size the running
    // chain reaches it later.
    Datas.push_back(&data);
    if (Datas.size() == 1) Play();
}

void UIWindowChallengeAlarm::Play() {
    if (Datas.empty()) {
        Close();
        return;
    }
    const ChallengeInfo* data = Datas.front();
    UIBuilder::SetText(Title.get(), STRING::Get(data->Name()));
    if (!Body) return;
    float width = kIconSize + kGap;
    if (Title) {
        // The text may take at most 620 - 100 - 70 = 450, so the whole body never exceeds
        // kMaxWidth. A text 200 wide gives contents of 270 and a body of 370.
        const float text = std::min(Title->preferredWidth(), kMaxWidth - kBodyPadding - width);
        Title->GetComponent<engine::RectTransform>()->SetSizeDelta({text, kIconSize});
        width += text;
    }
    if (Contents) {
        Contents->SetSizeDelta({width, kIconSize});
        Extension::RebuildLayoutGroups(Contents.get());
    }
    Body->SetSizeDelta({width + kBodyPadding, Body->sizeDelta().y});
    // The slide starts only after kInDelay, so the banner is first put at its place above the
    // edge.
    Body->SetAnchoredPosition({kLeft, kRestY});
    const engine::Ref<UIWindowChallengeAlarm> self(this);
    Util::PlayUITweenPosition(Body.get(), {kLeft, kRestY, 0.0f}, {kLeft, 0.0f, 0.0f}, kSlide, true, engine::Ease::OutQuad)
        .SetDelay(kInDelay)
        .OnComplete([self] {
            if (self) self->SlideOut();
        });
}

void UIWindowChallengeAlarm::SlideOut() {
    const engine::Ref<UIWindowChallengeAlarm> self(this);
    Util::PlayUITweenPosition(Body.get(), {kLeft, 0.0f, 0.0f}, {kLeft, kRestY, 0.0f}, kSlide, true, engine::Ease::InQuad)
        .SetDelay(kStay)
        .OnComplete([self] {
            if (self) self->Done();
        });
}

void UIWindowChallengeAlarm::Done() {
    if (Datas.empty()) {
        Play();
        return;
    }
    // The entry leaves the queue before the report, so whichever path calls Play next finds the
    // following challenge at the front.
    const ChallengeInfo* data = Datas.front();
    Datas.pop_front();
    const std::string achievement = data->GPGSID();
    if (achievement.empty() || !SocialServiceManager::IsLogin() || !SocialServiceManager::Inst()) {
        Play();
        return;
    }
    const engine::Ref<UIWindowChallengeAlarm> self(this);
    // whatever the answer, the next banner follows
    const bool asked = SocialServiceManager::Inst()->ReportProgress(achievement, 100.0, [self](bool) {
        if (self) self->Play();
    });
    // A report that was not taken up gets its next banner from here instead of from the answer.
    if (!asked) Play();
}

void UIWindowChallengeAlarm::RegisterTemplate() {
    LobbyMain::ChallengeAlarm = [](const ChallengeInfo& data) {
        // Without a window manager or this window the challenge is dropped, not kept for later.
        if (!UIWindowManager::IsValid()) return;
        if (auto* window = UIWindowManager::Find<UIWindowChallengeAlarm>()) window->Show(data);
    };
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowChallengeAlarm", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowChallengeAlarm>();
        window->IsStatic = true;  // a banner never hides, nor is hidden by, the popups
        window->SortingOrder = UIWindow::kToastOrder;
        auto* group = root.AddComponent<engine::CanvasGroup>();
        // Touches pass through the banner to whatever lies under it.
        group->SetBlocksRaycasts(false);
        // the banner hangs from the top edge; at rest it sits just above it
        window->Body = UIBuilder::Rect(root, "Body", {0.0f, 1.0f}, {400.0f, 56.0f}, {kLeft, kRestY});
        UIBuilder::AddImage(window->Body.get(), UIArt::Panel, engine::Color(0.06f, 0.07f, 0.11f, 0.94f), true);
        engine::RectTransform* rim = UIBuilder::Fill(*window->Body->gameObject(), "Rim", 0.0f, 0.0f, 0.0f, 52.0f);
        UIBuilder::AddImage(rim, UIArt::Square, FrontArt::kGold, false);
        window->Contents = UIBuilder::Rect(*window->Body->gameObject(), "Contents", {0.5f, 0.5f}, {300.0f, kIconSize});
        engine::GameObject& contents = *window->Contents->gameObject();
        UIBuilder::AddTableImage(UIBuilder::Rect(contents, "Icon", {0.0f, 0.5f}, {kIconSize - 8.0f, kIconSize - 8.0f}),
                                 "UI_RESULT_TROPHY_GOLD", engine::Color::white(), false);
        window->Title = UIBuilder::AddLabel(UIBuilder::Rect(contents, "Title", {0.0f, 0.5f}, {240.0f, kIconSize}, {kIconSize + kGap, 0.0f}),
                                            28, FrontArt::kGold, engine::TextAnchor::MiddleLeft);
        window->Title->SetWrap(false);
        window->Title->SetBestFit(true, 16, 28);
        // Starts inactive, which is what makes the first Show open the window.
        root.SetActive(false);
    });
}
