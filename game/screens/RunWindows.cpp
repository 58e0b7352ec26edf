#include "screens/RunWindows.h"

#include "screens/UIWindowEndingScene.h"
#include "screens/UIWindowGameOver.h"
#include "screens/UIWindowGameResult.h"

namespace RunWindows {

void RegisterTemplates() {
    UIWindowGameOver::RegisterTemplate();
    UIWindowEndingScene::RegisterTemplate();
    UIWindowGameResult::RegisterTemplate();
}

}  // namespace RunWindows
