#pragma once
// UIWindowChallenge: the challenge window: a tab per challenge type (everyone's, then one per
// character), its rows with the claimable ones first, then the open ones, then the claimed
// ones, each group in table order; the share of claimed rows; a badge on every tab holding
// a claimable reward; the character's avatar on a character's tab. Find opens everyone's
// tab on one challenge.

#include <string>
#include <vector>

#include "data/EnumsItem.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/LayoutItemChallenge.h"
#include "ui/UIWindowScrollView.h"

class ChallengeInfo;
class UIMainChar;

class UIWindowChallenge final : public UIWindowScrollView<const ChallengeInfo*, LayoutItemChallenge> {
public:
    static constexpr float kAvatarSize = 240.0f;
    static constexpr float kAvatarCamScale = 0.6f;

    // set on the template
    std::vector<engine::Ref<engine::Toggle>> Tabs;
    std::vector<engine::Ref<engine::RectTransform>> Notifications;
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::RectTransform> RectAvatar;
    engine::Ref<engine::Image> ProgressBar;
    engine::Ref<engine::Label> ProgressText;
    engine::Ref<engine::RectTransform> Achievements;

    eChallengeType ChallengeType = eChallengeType::ALL;
    engine::Ref<UIMainChar> MainChar;

    // the current tab's character id ("1" for Leo); "0" on everyone's tab
    std::string CharID() const;
    int CurTabIndex() const { return static_cast<int>(ChallengeType); }

    void Show() override;
    // opens the tab of the character whose id is given as a decimal number
    void Show(const std::string& charID);
    using UIWindow::Show;
    void OnEnabled() override;
    void OnTab(eChallengeType type, bool checkTab);
    void OnTab(engine::Toggle* toggle);
    void UpdateTab();
    void UpdateAvatar();
    void UpdateAchievements();
    void Sort(eChallengeType type);
    void UpdateProgress();
    void UpdateNotification();
    int GetCompleteCount() const;
    // Shows the window on everyone's tab scrolled to that challenge; an unknown id only shows it.
    void Find(const std::string& challengeID);
    void OnAchievements();
    // The window of the manager opened on that challenge (Find), loaded when it was not yet.
    static void ShowOn(const std::string& challengeID);

    // Registers the window's template under "UI/Windows/UIWindowChallenge".
    static void RegisterTemplate();

private:
    // the character tabs read their characters' names in the current language
    void NameTabs();
};
