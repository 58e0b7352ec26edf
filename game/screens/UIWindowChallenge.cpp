/*
 * Lists the challenges of one tab at a time, with claimable rows first, and shows the tab's
 * character or the achievements button beside them. ChallengeType is the shared state: every way
 * in ends in OnTab, which sets it and then refreshes the side panel, the list, the progress and
 * the badges. Tabs and Notifications are indexed by the numeric value of the type, so their order
 * must match the enum. Progress is counted from the list's cells, which is why the list is filled
 * before the bar is updated.
 */
#include "screens/UIWindowChallenge.h"

#include <algorithm>

#include "core/STRING.h"
#include "core/UtilResources.h"
#include "data/CHALLENGE_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/SOUND_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "profile/SocialServiceManager.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "screens/LobbyManager.h"
#include "screens/LobbyWindowArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIMainChar.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"
#include "ui/UIWindowWaiting.h"

namespace {

// Holds while Angoth is the enum's last value and the values run from 0 without gaps; a type added
// after it gets no tab or badge until this names the new last one.
constexpr int kTabCount = static_cast<int>(eChallengeType::Angoth) + 1;

}  // namespace

// The tab index doubles as the character's table key, so tab 3 gives "3". On the first tab
// UpdateAvatar returns before using it.
std::string UIWindowChallenge::CharID() const { return std::to_string(CurTabIndex()); }

// ---- showing

void UIWindowChallenge::NameTabs() {
    // Starts at 1 because the first tab takes its name from a keyed text in the template.
    for (std::size_t i = 1; i < Tabs.size(); ++i) {
        const CharInfo* row = CHAR_INFO::Get(std::to_string(i));
        engine::Label* name = Tabs[i] ? Tabs[i]->GetComponentInChildren<engine::Label>(true) : nullptr;
        if (row && name) UIBuilder::SetText(name, STRING::Get(row->Name()));
    }
}

void UIWindowChallenge::Show() {
    NameTabs();
    UIWindow::Show();
    OnTab(ChallengeType, true);
}

void UIWindowChallenge::Show(const std::string& charID) {
    const int value = std::atoi(charID.c_str());
    // "3" selects tab 3, while text that is no number (atoi gives 0), a negative number or one
    // past the last tab falls back to ALL.
    ChallengeType = value > 0 && value < kTabCount ? static_cast<eChallengeType>(value) : eChallengeType::ALL;
    Show();
}

void UIWindowChallenge::OnEnabled() {
    UIWindow::OnEnabled();
    // The cells are refreshed before UpdateProgress, which counts the complete ones among them.
    UpdateItemAll();
    UpdateProgress();
    UpdateNotification();
}

void UIWindowChallenge::OnTab(eChallengeType type, bool checkTab) {
    // Set before UpdateTab: switching the toggle on calls back into OnTab(toggle), which sees that
    // its index is already current and does nothing. In the other order the tab would be built
    // twice and the click sound played. checkTab is false when the toggle itself started the
    // change.
    ChallengeType = type;
    if (checkTab) UpdateTab();
    UpdateAvatar();
    UpdateAchievements();
    Sort(type);
    UpdateNotification();
    if (ItemNode()) Extension::RebuildLayoutGroups(ItemNode());
}

void UIWindowChallenge::OnTab(engine::Toggle* toggle) {
    // A toggle group also reports the toggle that went off. Going from tab 0 to tab 2, the call
    // for 0 stops here and the call for 2 goes on.
    if (!toggle || !toggle->isOn()) return;
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        if (Tabs[i].get() != toggle || static_cast<int>(i) == CurTabIndex()) continue;
        SOUND_INFO::Play("BT_COMMON_SOUND");
        OnTab(static_cast<eChallengeType>(i), false);
        return;
    }
}

void UIWindowChallenge::UpdateTab() {
    const int index = CurTabIndex();
    if (index < 0 || index >= static_cast<int>(Tabs.size())) return;
    engine::Toggle* tab = Tabs[static_cast<std::size_t>(index)].get();
    if (tab && !tab->isOn()) tab->SetIsOn(true);
}

void UIWindowChallenge::UpdateAvatar() {
    if (ChallengeType == eChallengeType::ALL) {
        Util::SetActive(RectAvatar.get(), false);
        UIBuilder::SetText(Title.get(), STRING::Get("txt_title_challenge_all"));
        return;
    }
    // The character view is made the first time a character tab needs it and then kept; without a
    // LobbyManager it is not made, and the tab shows its title alone.
    if (!MainChar && RectAvatar && LobbyManager::IsValid()) {
        MainChar = UIMainChar::Create(RectAvatar->transform(), kAvatarSize, kAvatarSize);
        if (MainChar) MainChar->transform()->SetLocalPosition({0.0f, -10.0f, 0.0f});
    }
    Util::SetActive(RectAvatar.get(), true);
    if (MainChar) MainChar->Set(CharID(), kAvatarCamScale);
    UIBuilder::SetText(Title.get(), engine::Format(STRING::Get("txt_title_challenge"), CHAR_INFO::GetName(CharID()).value_or(std::string())));
}

// The button sits at the same place in the side panel as the avatar, so the two must not show
// together.
void UIWindowChallenge::UpdateAchievements() { Util::SetActive(Achievements.get(), ChallengeType == eChallengeType::ALL); }

// ---- the list

void UIWindowChallenge::Sort(eChallengeType type) {
    std::vector<const ChallengeInfo*> ready, open, done;
    for (const ChallengeInfo& row : CHALLENGE_INFO::Table()->DataList()) {
        if (row.ChallengeType != type) continue;
        const std::string id = row.ChallengeID();
        // Tested first, so a claimed row goes to the end whatever IsRewardChallenge says of it.
        if (USER::IsCompleteChallenge(id)) {
            done.push_back(&row);
        } else if (USER::IsRewardChallenge(id)) {
            ready.push_back(&row);
        } else {
            open.push_back(&row);
        }
    }
    DataList = std::move(ready);
    DataList.insert(DataList.end(), open.begin(), open.end());
    DataList.insert(DataList.end(), done.begin(), done.end());
    InitList(0, true, false);
    UpdateProgress();
}

int UIWindowChallenge::GetCompleteCount() const {
    int count = 0;
    // An empty cell reference counts as not complete.
    for (const engine::Ref<LayoutItemChallenge>& cell : LayoutItemList) count += cell && cell->IsComplete() ? 1 : 0;
    return count;
}

// With 3 of 12 cells complete the bar fills to 0.25 and the text reads "3/12".
void UIWindowChallenge::UpdateProgress() {
    const int complete = GetCompleteCount();
    const int total = static_cast<int>(DataList.size());
    // a tab without rows shows an empty bar rather than dividing by nothing
    if (ProgressBar) ProgressBar->SetFillAmount(total > 0 ? static_cast<float>(complete) / static_cast<float>(total) : 0.0f);
    UIBuilder::SetText(ProgressText.get(), engine::Format("{0}/{1}", complete, total));
}

// Goes over the whole table rather than the current tab's list, so a reward to claim lights the
// badge of its own tab while another tab is open.
void UIWindowChallenge::UpdateNotification() {
    std::vector<bool> ready(static_cast<std::size_t>(kTabCount), false);
    for (const ChallengeInfo& row : CHALLENGE_INFO::Table()->DataList()) {
        const std::string id = row.ChallengeID();
        const int type = static_cast<int>(row.ChallengeType);
        // The range test protects the index into ready from a type that has no tab.
        if (type < 0 || type >= kTabCount || USER::IsCompleteChallenge(id)) continue;
        if (USER::IsRewardChallenge(id)) ready[static_cast<std::size_t>(type)] = true;
    }
    for (std::size_t i = 0; i < Notifications.size() && i < ready.size(); ++i) Util::SetActive(Notifications[i].get(), ready[i]);
}

void UIWindowChallenge::Find(const std::string& challengeID) {
    if (!IsShow()) {
        NameTabs();
        // Opens through UIWindow::Show, not this class's Show, so that the OnTab below is the one
        // call that builds the list.
        UIWindow::Show();
    }
    const ChallengeInfo* row = CHALLENGE_INFO::Get(challengeID);
    if (!row) {
        // an unknown id only shows the window, on the tab it kept
        OnTab(ChallengeType, true);
        return;
    }
    OnTab(eChallengeType::ALL, true);
    // Sort has just rebuilt DataList, so the index found here fits the list on screen. A row that
    // is not in it leaves the list where it is.
    const auto at = std::find(DataList.begin(), DataList.end(), row);
    if (at != DataList.end()) MoveIndex(static_cast<int>(at - DataList.begin()));
}

// The manager's Show opens the window first, so Find then sees it shown and goes straight to
// choosing the row.
void UIWindowChallenge::ShowOn(const std::string& challengeID) {
    UIWindowManager::Show("UIWindowChallenge");
    if (auto* window = UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowChallenge>() : nullptr) window->Find(challengeID);
}

void UIWindowChallenge::OnAchievements() {
    if (SocialServiceManager::IsLogin()) {
        SocialServiceManager::Inst()->ShowAchievementsUI();
        return;
    }
    UIWindowWaiting::SHOW(STRING::Get("txt_social_aos_login"));
    // The login can finish after the window is gone, so the callback holds a Ref and tests it
    // before calling back.
    const engine::Ref<UIWindowChallenge> self(this);
    SocialServiceManager::Inst()->Login([self](bool ok) {
        // Closed before the result is looked at, so neither outcome leaves the waiting window up.
        UIWindowWaiting::CLOSE();
        if (!ok) {
            MESSAGE::Show(eMessageType::OK, STRING::Get("txt_social_aos_login_fail"));
            return;
        }
        // Runs the method again to take its first branch, which relies on IsLogin being true by
        // then.
        if (self) self->OnAchievements();
    });
}

// ---- template

void UIWindowChallenge::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowChallenge", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowChallenge>();
        window->IsPopup = true;
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        UIWindowChallenge* self = window;
        engine::GameObject& node = LobbyWindowArt::Frame(root, *window, *texts, "txt_lobby_challenge");

        // a tab per challenge type, a badge on each while it holds a reward to claim
        auto* group = node.AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < kTabCount; ++i) {
            engine::Toggle* tab =
                LobbyWindowArt::Tab(node, group, "Tab", {0.0f, 1.0f}, {136.0f, 52.0f}, {30.0f + 142.0f * static_cast<float>(i), -80.0f});
            engine::Label* name = LobbyWindowArt::Text(*tab->gameObject(), "Name", {0.5f, 0.5f}, {128.0f, 44.0f}, {}, 22,
                                                       engine::Color::white(), engine::TextAnchor::MiddleCenter);
            name->SetBestFit(true, 12, 22);
            if (i == 0) texts->Add(name, "txt_challenge_tab_all");
            engine::RectTransform* badge = UIBuilder::Rect(*tab->gameObject(), "Notification", {1.0f, 1.0f}, {24.0f, 24.0f}, {6.0f, 8.0f});
            UIBuilder::AddImage(badge, UIArt::Panel, FrontArt::kRed, true)->SetRaycastTarget(false);
            badge->gameObject()->SetActive(false);
            // The new value is ignored because OnTab reads isOn from the toggle itself.
            tab->SetOnValueChanged([self, tab](bool) { self->OnTab(tab); });
            // Both lists grow in the same pass, so one index reaches a tab and its badge.
            window->Tabs.emplace_back(tab);
            window->Notifications.emplace_back(badge);
        }

        // the tab's title, the character, the share of claimed challenges
        engine::RectTransform* left = UIBuilder::Rect(node, "AreaInfo", {0.0f, 1.0f}, {330.0f, 500.0f}, {30.0f, -146.0f});
        UIBuilder::AddImage(left, UIArt::Panel, LobbyWindowArt::kWell, true);
        engine::GameObject& leftNode = *left->gameObject();
        window->Title = LobbyWindowArt::Text(leftNode, "Title", {0.5f, 1.0f}, {300.0f, 60.0f}, {0.0f, -14.0f}, 28, FrontArt::kGold,
                                             engine::TextAnchor::MiddleCenter);
        window->Title->SetBestFit(true, 14, 28);
        window->RectAvatar = UIBuilder::Rect(leftNode, "RectAvatar", {0.5f, 0.5f}, {kAvatarSize, kAvatarSize}, {0.0f, 10.0f});
        engine::RectTransform* back = UIBuilder::Rect(leftNode, "ProgressBack", {0.5f, 0.0f}, {290.0f, 30.0f}, {0.0f, 24.0f});
        UIBuilder::AddImage(back, UIArt::Panel, engine::Color(0.06f, 0.07f, 0.11f, 1.0f), true);
        window->ProgressBar = UIBuilder::AddImage(UIBuilder::Fill(*back->gameObject(), "ProgressBar", 4.0f, 4.0f, 4.0f, 4.0f), UIArt::Square,
                                                  FrontArt::kGold, false);
        // The Filled type is what makes SetFillAmount in UpdateProgress show part of the bar.
        window->ProgressBar->SetType(engine::Image::Type::Filled);
        window->ProgressBar->SetFillMethod(engine::Image::FillMethod::Horizontal);
        window->ProgressText = LobbyWindowArt::Text(leftNode, "ProgressText", {0.5f, 0.0f}, {290.0f, 40.0f}, {0.0f, 58.0f}, 26,
                                                    engine::Color::white(), engine::TextAnchor::MiddleCenter);
        engine::Button* achievements =
            UIBuilder::AddButton(leftNode, "Achievements", {0.5f, 0.5f}, {260.0f, 70.0f}, {0.0f, 10.0f}, FrontArt::kBlue);
        texts->Add(UIBuilder::ButtonLabel(achievements), "txt_challenge_achievements");
        achievements->SetOnClick([self] { self->OnAchievements(); });
        window->Achievements = achievements->GetComponent<engine::RectTransform>();

        // the challenges of the tab
        engine::ScrollRect* scroll = UIBuilder::ScrollList(node, "Scroll", {0.0f, 1.0f}, {810.0f, 500.0f}, {380.0f, -146.0f}, true, 10.0f);
        UIBuilder::AddImage(scroll->GetComponent<engine::RectTransform>(), UIArt::Panel, LobbyWindowArt::kWell, true);
        scroll->content()->GetComponent<engine::LayoutGroup>()->SetPadding({15.0f, 15.0f, 12.0f, 12.0f});
        window->ScrollView = scroll;
        root.SetActive(false);
    });
}
