#pragma once
// The drops' world in a test: the coin, box, plane, dragon, parachute, shadow and pick-up templates, the character
// registry and an object manager with its hooks installed; and everything they installed
// taken away again.

#include <gtest/gtest.h>

#include "characters/BaseChar.h"
#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/PickCollider.h"
#include "characters/Shadow.h"
#include "world/BaseDropItem.h"
#include "world/Cargo.h"
#include "world/Dragon.h"
#include "world/DropGold.h"
#include "world/DropItemBox.h"
#include "world/ObjectManager.h"
#include "world/Parachute.h"
#include "world/WorldMain.h"

namespace drop_test {

inline void OpenDropWorld() {
    Shadow::RegisterTemplate();
    PickCollider::RegisterTemplate();
    DropGold::RegisterTemplate();
    DropItemBox::RegisterTemplate();
    Cargo::RegisterTemplate();
    Dragon::RegisterTemplate();
    Parachute::RegisterTemplate();
    CharManager::RegisterTemplate();
    ObjectManager::RegisterTemplate();
    ASSERT_NE(ObjectManager::Inst(), nullptr);
    ObjectManager::InstallHooks();
}

inline void CloseDropWorld() {
    DropFactory::Reset();
    DropItemBox::ResetHooks();
    EnemyChar::ResetHooks();
    WorldMain::ResetHooks();
}

}  // namespace drop_test
