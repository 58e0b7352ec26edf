#pragma once
// Monsters on the forest field, drawn off-screen from the shipped rows and made as the game
// makes them (GameUtil::CreateMob through the registry and their behaviour's template), against
// a player who stands its ground; a scene runs until its moment and keeps that frame in build/.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/BaseChar.h"
#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/Shadow.h"
#include "characters/PlayLine.h"
#include "characters/bosses/BossBehaviours.h"
#include "characters/monsters/MonsterBehaviours.h"
#include "core/GameCtrl.h"
#include "core/SecureConverter.h"
#include "data/CHAR_INFO.h"
#include "data/records/CharInfo.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "game/characters/CharTestSupport.h"
#include "game/data/DataTestSupport.h"
#include "support/MainCamera.h"
#include "support/WorldScene.h"
#include "world/BulletCollider.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "world/Projectile.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"

namespace monster_field {

using engine::Vector3;

// the player: its body rig from the rows, standing its ground and never falling
class Player final : public BaseChar {
public:
    int TeamID() const override { return 1; }
    eAnimClipType AnimClip_Idle() const override { return eAnimClipType::Gun_Idle; }
    bool IsInvincible() const override { return true; }
};

class MonsterField : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        engine::Random::InitState(35);
        SecureConverter::XorCode();
        GameCtrl::Reset();
        testing_support::RegisterBattleTemplates();
        RegisterShotTemplates();
        ShotHooks::Reset();
        EnemyChar::ResetHooks();
        CharManager::ResetHooks();
        Shadow::RegisterTemplate();
        PlayLine::RegisterTemplate();
        Projectile::ClearArea();
        CharManager::RegisterTemplate();
        ObjectManager::RegisterTemplate();
        MonsterBehaviours::Register();
        BossBehaviours::Register();
    }
    void TearDown() override {
        PlayFireData::CreateLine = nullptr;
        ShotHooks::Reset();
        EnemyChar::ResetHooks();
        CharManager::ResetHooks();
        Projectile::ClearArea();
        CharFixture::TearDown();
    }

    Player* AddPlayer(const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create("player");
        go->AddComponent<engine::SortingGroup>();
        go->SetTag("main");
        go->AddComponent<BulletCollider>();
        auto* c = go->AddComponent<Player>();
        c->Trans->SetPosition(at);
        const CharInfo* row = CHAR_INFO::Get("1");
        EXPECT_NE(row, nullptr);
        c->SetCharStatData(CharStatData(*row));
        c->SetCharSubData(CHAR_INFO::GetSub(row));
        c->SetByData();
        c->SetWeapon("10001", true);
        c->SetFlip(true);
        c->StopMove();
        CharManager::Inst()->SetMain(c);
        return c;
    }
    static EnemyChar* AddMonster(const std::string& id, const Vector3& at) {
        auto* e = dynamic_cast<EnemyChar*>(GameUtil::CreateMob(id, 3, at, true));
        EXPECT_NE(e, nullptr) << id;
        if (e) e->SetFlip(false);
        return e;
    }
    static bool OpenField() { return testing_support::OpenForestField(); }
public:
    // whether a monster's step of that clip has started and run for a moment
    static bool Playing(const EnemyChar* e, eAnimClipType clip, float after = 0.2f) {
        if (!e || e->PlayFireDatas.empty()) return false;
        const PlayFireData& step = e->PlayFireDatas.front();
        return step.ClipType == clip && step.IsStart && engine::Time::time() - (step.EndTime - step.Length()) >= after;
    }

protected:
    // runs the scene until moment holds (then a few frames more), keeping the shot; false when
    // it never came
    static bool Capture(const char* file, const std::function<bool()>& moment, int frames = 900, int extra = 6) {
        engine::Texture2D shot(1, 1);
        for (int frame = 0; frame < frames; ++frame) {
            engine::Headless::StepFrames(1);
            if (moment()) {
                engine::Headless::StepFrames(extra);
                testing_support::SaveShot(file, shot);
                return true;
            }
        }
        testing_support::SaveShot(file, shot);
        return false;
    }
};

}  // namespace monster_field
