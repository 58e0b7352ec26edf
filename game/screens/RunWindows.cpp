/*
 * Gathers the template registration of the run's eight popups behind one call; each class builds
 * its own template, so a further popup needs its header included here and its RegisterTemplate
 * added to the list.
 */
#include "screens/RunWindows.h"

#include "screens/UIWindowCharStatUp.h"
#include "screens/UIWindowEndingScene.h"
#include "screens/UIWindowGameOver.h"
#include "screens/UIWindowGameOption.h"
#include "screens/UIWindowGameResult.h"
#include "screens/UIWindowPause.h"
#include "screens/UIWindowSelectWeapon.h"
#include "screens/UIWindowUpgradeJob.h"

namespace RunWindows {

void RegisterTemplates() {
    UIWindowSelectWeapon::RegisterTemplate();
    UIWindowCharStatUp::RegisterTemplate();
    UIWindowUpgradeJob::RegisterTemplate();
    UIWindowPause::RegisterTemplate();
    UIWindowGameOption::RegisterTemplate();
    UIWindowGameOver::RegisterTemplate();
    UIWindowEndingScene::RegisterTemplate();
    UIWindowGameResult::RegisterTemplate();
}

}  // namespace RunWindows
