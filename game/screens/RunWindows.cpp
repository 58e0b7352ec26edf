#include "screens/RunWindows.h"

#include "screens/UIWindowEndingScene.h"
#include "screens/UIWindowGameOver.h"
#include "screens/UIWindowGameOption.h"
#include "screens/UIWindowGameResult.h"
#include "screens/UIWindowPause.h"
#include "screens/UIWindowSelectWeapon.h"

namespace RunWindows {

void RegisterTemplates() {
    UIWindowSelectWeapon::RegisterTemplate();
    UIWindowPause::RegisterTemplate();
    UIWindowGameOption::RegisterTemplate();
    UIWindowGameOver::RegisterTemplate();
    UIWindowEndingScene::RegisterTemplate();
    UIWindowGameResult::RegisterTemplate();
}

}  // namespace RunWindows
