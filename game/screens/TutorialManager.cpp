#include "screens/TutorialManager.h"

#include "data/TUTORIAL_INFO.h"
#include "profile/USER.h"

void TutorialManager::InitTutorial() { Enabled = TUTORIAL_INFO::EnableTutorial(USER::Data().TutorialID); }
