// A fight drawn off-screen on the forest field: the player's rig and two monsters set up from
// the shipped rows. The player's gun fires real bullets at a goblin until it flashes red and
// dies after its death clip; a boar is knocked back; the player rolls aside; an adrenaline aura burns around the
// player. Moments of it are kept as build/fight-1.png, fight-2.png and fight-3.png.
// A second scene shows a goblin sighting the player (build/world-1.png).
// (Only the player's rig has roll clips: a monster's dash roll ends at once, as a dash without
// its roll clip does; monsters charge with their dash attack instead.)

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "characters/BaseChar.h"
#include "characters/CharHooks.h"
#include "characters/PlayLine.h"
#include "characters/Shadow.h"
#include "characters/TargetGround.h"
#include "characters/TargetManager.h"
#include "characters/TargetRange.h"
#include "engine/object/LayerMask.h"
#include "core/GameCtrl.h"
#include "core/SecureConverter.h"
#include "core/Pool_World.h"
#include "core/ProjectLayers.h"
#include "data/BUFF_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/records/CharInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/MonsterInfo.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/data/DataTestSupport.h"
#include "game/characters/CharTestSupport.h"
#include "support/WorldScene.h"
#include "support/MainCamera.h"
#include "core/ExtensionSkeleton.h"
#include "world/BulletCollider.h"
#include "world/EffectCtrl.h"
#include "world/Projectile.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"
#include "world/EffectTemplates.h"
#include "world/GameUtil.h"
#include "world/PlayEffect.h"
#include "world/PoolTemplates.h"
#include "world/SortingLayerUtil.h"
#include "world/TM_TextEffect.h"
#include "world/TextEffect.h"

namespace {

using engine::Vector3;

// a fighter of the scene: it leaves the field after its death clip, with its death smoke
class Fighter : public BaseChar {
public:
    int deaths = 0;
    std::string dieEffect;

    void OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) override {
        BaseChar::OnDie(attacker, crit, grenade, delay);
        ++deaths;
        if (!dieEffect.empty()) EffectCtrl::Play(dieEffect, Trans->position(), nullptr);
        DelayRemove(delay);
    }
};

// the player's two rigs: the body set up from the rows, the head riding it through every
// clip; its clip roles are the gun clips
class PlayerRig final : public Fighter {
public:
    engine::Ref<engine::SkeletonAnimation> Head;

    int TeamID() const override { return 1; }

    eAnimClipType AnimClip_Idle() const override { return eAnimClipType::Gun_Idle; }
    eAnimClipType AnimClip_Run() const override { return eAnimClipType::Gun_Run; }
    eAnimClipType AnimClip_Atk() const override { return eAnimClipType::Gun_Shoot; }
    eAnimClipType AnimClip_Dmg01() const override { return eAnimClipType::Gun_Dmg01; }
    eAnimClipType AnimClip_Dmg02() const override { return eAnimClipType::Gun_Dmg02; }
    eAnimClipType AnimClip_Die01() const override { return eAnimClipType::Gun_Die01; }

    void PlayForce(const std::string& clip, int layer, bool loop) override {
        BaseChar::PlayForce(clip, layer, loop);
        if (Head) Extension::Play(Head.get(), clip, layer, loop);
    }
    void PlayOnce(const std::string& clip, int layer, float mix, float delay) override {
        BaseChar::PlayOnce(clip, layer, mix, delay);
        if (Head) Extension::PlayOnce(Head.get(), clip, layer, mix, delay);
    }
    void SetFlip(bool flip) override {
        BaseChar::SetFlip(flip);
        if (Head && Head->valid()) Head->skeleton().scaleX = Skeleton() ? Skeleton()->scaleX : 1.0f;
    }
    using BaseChar::SetColor;
    void SetColor(const engine::Color& color) override {
        BaseChar::SetColor(color);
        if (Head && Head->valid()) Head->skeleton().color = {color.r, color.g, color.b, Head->skeleton().color.a};
    }
};

class FightSceneTest : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        engine::Random::InitState(31);
        SecureConverter::XorCode();
        GameCtrl::Reset();
        testing_support::RegisterBattleTemplates();
        RegisterShotTemplates();
        ShotHooks::Reset();
        Shadow::RegisterTemplate();
        Projectile::ClearArea();
    }
    void TearDown() override {
        ShotHooks::Reset();
        Projectile::ClearArea();
        CharFixture::TearDown();
    }

    template <typename T>
    static T* Spawn(const std::string& name, const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::SortingGroup>();
        T* c = go->AddComponent<T>();
        c->Trans->SetPosition(at);
        return c;
    }
    static PlayerRig* Player(const Vector3& at) {
        PlayerRig* c = Spawn<PlayerRig>("player", at);
        c->gameObject()->SetTag("main");
        const CharInfo* row = CHAR_INFO::Get("1");
        EXPECT_NE(row, nullptr);
        c->SetCharStatData(CharStatData(*row));
        c->SetCharSubData(CHAR_INFO::GetSub(row));
        c->SetByData();
        c->SetWeapon("10001", true);
        c->Head = GameUtil::LoadAnim("cha_head_spine_SkeletonData", "MainChar", c->Anim->transform(), Vector3::zero(),
                                     1.0f, Vector3::zero());
        if (c->Head) {
            c->Head->skeleton().SetSkin(c->CharSubData()->SkinHead());
            c->Head->skeleton().SetSlotsToSetupPose();
            c->Head->meshRenderer()->SetSortingOrder(1);
        }
        c->SetFlip(true);
        c->StopMove();
        return c;
    }
    static Fighter* Monster(const std::string& id, int level, const Vector3& at) {
        const MonsterInfo* row = MONSTER_INFO::Get(id);
        EXPECT_NE(row, nullptr) << id;
        Fighter* c = Spawn<Fighter>("monster_" + id, at);
        c->gameObject()->SetTag("char");
        c->gameObject()->AddComponent<BulletCollider>();
        c->SetCharStatData(CharStatData(*row, MONSTER_LV_INFO::Get(row->MonsterType, level)));
        c->SetCharSubData(MONSTER_INFO::GetSub(row));
        c->SetByData();
        c->SetWeapon(row->WeaponID(), true);
        c->dieEffect = row->DieEffect();
        c->SetFlip(false);
        c->StopMove();
        return c;
    }
    // the off-screen frame, the camera and the forest field with a tree and a rock, walkable
    // and inside the shots' area
    static bool OpenField() { return testing_support::OpenForestField(); }
    // pixels of the shot inside a screen box that are clearly red
    static int RedPixels(engine::Texture2D& shot, int x0, int y0, int x1, int y1) {
        int red = 0;
        const auto& pixels = shot.rowsTopDown();
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const engine::Color32& p = pixels[static_cast<std::size_t>(y) * 1280 + x];
                if (p.r > 150 && p.g < 70 && p.b < 70) ++red;
            }
        }
        return red;
    }
};

TEST_F(FightSceneTest, AGoblinFlashesAndFallsABoarIsKnockedBackThePlayerRolls) {
    data_test::ShippedTables tables;
    ASSERT_TRUE(OpenField());
    testing_support::StandForest("forest_tree", {6.9f, 2.4f, 0});
    testing_support::StandForest("forest_crate", {7.3f, -1.9f, 0});

    PlayerRig* player = Player({-1.6f, -0.5f, 0});
    Fighter* goblin = Monster("10003", 3, {3.4f, 0.2f, 0});
    Fighter* boar = Monster("10001", 2, {2.4f, -1.9f, 0});
    ASSERT_NE(player->Anim, nullptr);
    ASSERT_NE(goblin->Anim, nullptr);
    ASSERT_NE(boar->Anim, nullptr);
    const engine::Ref<Fighter> goblinRef = goblin;

    player->SetTarget(goblin);
    const BuffInfo* adrenaline = BUFF_INFO::Get("BUFF_ADRENALINE");
    ASSERT_NE(adrenaline, nullptr);

    engine::Texture2D first(1, 1), second(1, 1), third(1, 1);
    bool flashed = false;
    float boarBefore = 0.0f;
    Vector3 playerBefore;
    float goblinDeathAt = -1.0f;
    for (int frame = 0; frame < 150; ++frame) {
        if (frame >= 10 && goblin->IsLive()) player->Atk(false);
        if (frame == 12) {
            BuffData buff = BuffData::Create("BUFF_ADRENALINE", 4.0f, {{eOptionType::FireRate, 0.2f}});
            player->AddBuff(buff);
        }
        if (frame == 40) {
            boarBefore = boar->Trans->position().x;
            boar->Knockback({1, 0, 0}, 1.6f, 0.35f);
        }
        if (frame == 70) {
            playerBefore = player->Trans->position();
            player->MoveDash(Vector3(-0.6f, 0.8f, 0).normalized());
            boar->MoveDash({-1, 0, 0});
            EXPECT_FALSE(boar->IsDash) << "no roll clip: the dash ends at once";
        }
        if (goblin->IsLive() == false && goblinDeathAt < 0.0f) goblinDeathAt = engine::Time::time();
        engine::Headless::StepFrames(1);
        if (!flashed && goblin->ColorLayers().count(BaseChar::kDamageColorLayer)) {
            flashed = true;
            testing_support::SaveShot("fight-1.png", first);
        }
        if (frame == 80) {
            EXPECT_TRUE(player->IsDash) << "mid-roll";
            testing_support::SaveShot("fight-2.png", second);
        }
    }
    testing_support::SaveShot("fight-3.png", third);

    EXPECT_TRUE(flashed) << "the goblin flashed red when hit";
    EXPECT_EQ(goblin->HP, 0);
    EXPECT_EQ(goblin->deaths, 1) << "it died once";
    EXPECT_FALSE(goblinRef && goblinRef->Anim) << "and left after its death clip";
    EXPECT_GT(goblinDeathAt, 0.0f);
    EXPECT_TRUE(boar->IsLive());
    EXPECT_GT(boar->Trans->position().x, boarBefore + 1.0f) << "knocked back to the right";
    EXPECT_FALSE(player->IsDash) << "the roll is over";
    EXPECT_NEAR(Vector3::Distance(player->Trans->position(), playerBefore), 2.33f, 0.2f) << "a roll's length";
    EXPECT_EQ(player->Buffs.size(), 1u) << "the aura still burns";
    EXPECT_GT(RedPixels(first, 780, 180, 1060, 520), 400) << "the goblin shows red in the first moment";
}

// A monster sights the player: both stand on their shadows, the goblin's warning line runs to
// the player's body, the player's target ring lies under the goblin and the player's attack
// range circles the player. Kept as build/world-1.png.
TEST_F(FightSceneTest, AGoblinSightsThePlayerOverItsWarningLineInsideThePlayersRange) {
    data_test::ShippedTables tables;
    ASSERT_TRUE(OpenField());
    PlayLine::RegisterTemplate();
    TargetGround::RegisterTemplate();
    TargetRange::RegisterTemplate();
    TargetManager::RegisterTemplate();

    PlayerRig* player = Player({-1.6f, -0.5f, 0});
    player->gameObject()->SetLayer(engine::LayerMask::NameToLayer("MainChar"));
    Fighter* goblin = Monster("10003", 3, {4.2f, 0.4f, 0});
    ASSERT_NE(goblin->GetShadow(), nullptr) << "the goblin stands on its shadow";
    ASSERT_NE(player->GetShadow(), nullptr);
    TargetRange* range = TargetRange::Create(player->Trans);
    ASSERT_NE(range, nullptr);
    range->Set(player->AtkRange(), player->LocalCenter);
    player->SetTarget(goblin);
    TargetManager::Inst()->Add(goblin, Vector3::zero());
    goblin->SetTarget(player);
    engine::Headless::StepFrames(20);  // the aim turns settle, the colliders are in the world
    PlayLine* line = PlayLine::Create(goblin, 20.0f, 5.0f, true, 1 << engine::LayerMask::NameToLayer("MainChar"));
    ASSERT_NE(line, nullptr);
    engine::Headless::StepFrames(20);

    engine::Texture2D shot(1, 1);
    testing_support::SaveShot("world-1.png", shot);
    EXPECT_GT(line->Length(), 3.0f);
    EXPECT_LT(line->Length(), 20.0f) << "the line stops at the player's body";
    ASSERT_EQ(TargetManager::Inst()->Datas.size(), 1u);
    EXPECT_NEAR(TargetManager::Inst()->Datas[0].Ground->Add(), 0.0f, 1e-4f) << "the ring has closed on the goblin";
}

}  // namespace
