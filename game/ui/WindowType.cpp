/*
 * Keeps the window names in one array per group and ties the arrays together in Groups, a table of
 * spans over them. WinGroups hands out a view of that table and Count adds up its group sizes, so
 * a name added to an array reaches both without another edit.
 */
#include "ui/WindowType.h"

namespace {

constexpr std::string_view CommonWindows[] = {
    "UIWindowWaiting",  "UIWindowMessage",  "UIWindowNotice",
    "UIWindowScenario", "UIWindowLanguage", "UIWindowTooltip",
    "UIWindowTutorial", "UIWindowChallengeAlarm", "UIWindowSpec",
};

constexpr std::string_view IntroWindows[] = {"UIWindowIntroMain", "UIWindowOpening"};

constexpr std::string_view LoadingWindows[] = {"UIWindowLoadingMain"};

constexpr std::string_view LobbyWindows[] = {
    "UIWindowLobbyMain",   "UIWindowLobbyHud",      "UIWindowOption",    "UIWindowShop",
    "UIWindowShopConfirm", "UIWindowUnlockItem",    "UIWindowEquipment", "UIWindowCollection",
    "UIWindowTraining",    "UIWindowCharacter",     "UIWindowCharacterSkin",
    "UIWindowChallenge",   "UIWindowAbout",         "UIWindowQuenvarold",
};

constexpr std::string_view WorldWindows[] = {
    "UIWindowWorldMain",  "UIWindowGameHud",    "UIWindowSelectWeapon", "UIWindowUpgradeJob",
    "UIWindowControl",    "UIWindowCharStatUp", "UIWindowPause",        "UIWindowGameOption",
    "UIWindowGameOver",   "UIWindowGameResult", "UIWindowEndingScene",
};

// A new array needs a row here, or neither WinGroups nor Count sees it.
constexpr WindowType::Group Groups[] = {
    {"Common", CommonWindows}, {"Intro", IntroWindows}, {"Loading", LoadingWindows},
    {"Lobby", LobbyWindows},   {"World", WorldWindows},
};

}  // namespace

std::span<const WindowType::Group> WindowType::WinGroups() { return Groups; }

// For the present table the sum is 9 + 2 + 1 + 14 + 11 = 37. A name listed in two groups would
// count twice.
int WindowType::Count() {
    int count = 0;
    for (const Group& group : Groups) count += static_cast<int>(group.Windows.size());
    return count;
}
