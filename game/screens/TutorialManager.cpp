#include "screens/TutorialManager.h"

#include "data/TUTORIAL_INFO.h"
#include "engine/base/Log.h"
#include "profile/USER.h"

void TutorialManager::InitTutorial() { Enabled = TUTORIAL_INFO::EnableTutorial(USER::Data().TutorialID); }

void TutorialManager::Play(bool skip) {
    engine::Log::Once(engine::LogLevel::Warning, "tutorial-missing",
                      std::string("the tutorial's steps are not in this build; ") + (skip ? "its skip" : "the tutorial") +
                          " is not played");
    Enabled = false;
}
