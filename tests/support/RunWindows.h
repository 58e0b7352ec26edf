#pragma once
// The run's windows answered as a player answers them, for tests that play a run.

#include "screens/UIWindowSelectWeapon.h"
#include "ui/UIItemSelectWeapon.h"
#include "ui/UIWindowManager.h"
#include "world/WorldMain.h"

namespace testing_support {

// The weapon choice, when it shows, answered with its first card; true when it was answered.
inline bool AnswerWeaponChoice() {
    if (!UIWindowManager::IsValid() || !WorldMain::IsValid()) return false;
    auto* choice = UIWindowManager::Find<UIWindowSelectWeapon>();
    if (!choice || !choice->IsShow() || choice->Items.empty() || !choice->Items.front()) return false;
    choice->Items.front()->OnSelectItem();
    return true;
}

}  // namespace testing_support
