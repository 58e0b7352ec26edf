#pragma once
// The stage pieces a character made through the registry needs in a test: the effect holder
// with the battle's effect looks, the stage pool, the object manager and the character registry.

#include <gtest/gtest.h>

#include "characters/CharManager.h"
#include "core/GameCtrl.h"
#include "core/Pool_World.h"
#include "world/EffectTemplates.h"
#include "world/ObjectManager.h"
#include "world/PlayEffect.h"
#include "world/PoolTemplates.h"

namespace stage_test {

inline void OpenStageRegistry() {
    GameCtrl::Reset();
    PlayEffect::RegisterTemplate();
    RegisterEffectTemplates();
    RegisterPoolTemplates({}, {});
    ASSERT_NE(Pool_World::Inst(), nullptr);
    ObjectManager::RegisterTemplate();
    CharManager::RegisterTemplate();
    ASSERT_NE(CharManager::Inst(), nullptr);
}

}  // namespace stage_test
