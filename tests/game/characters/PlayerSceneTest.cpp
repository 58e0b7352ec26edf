// The player character on the forest field, drawn off-screen: it drops in by parachute, shoots
// a goblin with its gun (its parts from the weapon row), reloads under its gauge, swaps to
// the pistol and fires on, and takes a hit with the invincibility blink. Moments of it are
// kept as build/player-1.png (the drop), player-2.png (shooting), player-3.png (reloading),
// player-4.png (the pistol), player-5.png (hit, in a shown phase of the blink) and
// player-6.png (a hidden phase: only the damage number shows where the player stands).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "characters/TargetRange.h"
#include "core/ExtensionSkeleton.h"
#include "core/GameCtrl.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/records/MonsterInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/MainCharTestSupport.h"
#include "support/MainCamera.h"
#include "support/WorldScene.h"
#include "world/BulletCollider.h"
#include "world/EffectCtrl.h"
#include "world/GameUtil.h"
#include "world/Projectile.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"

namespace {

using engine::Vector3;

// a goblin that stays down once killed
class Goblin final : public BaseChar {
public:
    void OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) override {
        BaseChar::OnDie(attacker, crit, grenade, delay);
        DelayRemove(delay);
    }
};

// the reload gauge over the player: a dark bar that fills in white over the reload time
class Gauge {
public:
    void Make(engine::Transform* over) {
        over_ = over;
        back_ = Bar("gauge_back", {0.1f, 0.12f, 0.18f, 0.9f}, 0.09f, 10);
        fill_ = Bar("gauge_fill", {1.0f, 0.85f, 0.25f, 1.0f}, 0.06f, 11);
        Show(false);
    }
    void Play(float time) {
        start_ = engine::Time::time();
        time_ = time;
        Show(true);
    }
    void Stop() { Show(false); }
    void Update() {
        if (!back_ || !back_->enabled()) return;
        const float t = std::clamp((engine::Time::time() - start_) / std::max(time_, 0.001f), 0.0f, 1.0f);
        const Vector3 at = over_->position() + Vector3(-0.4f, 1.5f, 0.0f);
        back_->SetPositions({at, at + Vector3(0.8f, 0.0f, 0.0f)});
        fill_->SetPositions({at, at + Vector3(0.8f * t, 0.0f, 0.0f)});
        if (t >= 1.0f) Show(false);
    }

private:
    static engine::LineRenderer* Bar(const char* name, const engine::Color& c, float width, int order) {
        auto* line = engine::GameObject::Create(name)->AddComponent<engine::LineRenderer>();
        line->SetStartColor(c);
        line->SetEndColor(c);
        line->SetStartWidth(width);
        line->SetEndWidth(width);
        line->SetSortingLayerName("UI");
        line->SetSortingOrder(order);
        return line;
    }
    void Show(bool shown) {
        if (back_) back_->SetEnabled(shown);
        if (fill_) fill_->SetEnabled(shown);
    }
    engine::Transform* over_ = nullptr;
    engine::LineRenderer* back_ = nullptr;
    engine::LineRenderer* fill_ = nullptr;
    float start_ = 0.0f;
    float time_ = 1.0f;
};

class PlayerSceneTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        GameCtrl::Reset();
        testing_support::RegisterBattleTemplates();
        RegisterShotTemplates();
        TargetRange::RegisterTemplate();
        ShotHooks::Reset();
        Projectile::ClearArea();
    }
    void TearDown() override {
        ShotHooks::Reset();
        Projectile::ClearArea();
        MainCharFixture::TearDown();
    }

    static Goblin* MakeGoblin(const Vector3& at) {
        const MonsterInfo* row = MONSTER_INFO::Get("10003");
        EXPECT_NE(row, nullptr);
        engine::GameObject* go = engine::GameObject::Create("goblin");
        go->AddComponent<engine::SortingGroup>();
        go->SetTag("char");
        go->AddComponent<BulletCollider>();
        Goblin* c = go->AddComponent<Goblin>();
        c->Trans->SetPosition(at);
        c->SetCharStatData(CharStatData(*row, MONSTER_LV_INFO::Get(row->MonsterType, 6)));
        c->SetCharSubData(MONSTER_INFO::GetSub(row));
        c->SetByData();
        c->SetWeapon(row->WeaponID(), true);
        c->SetFlip(false);
        c->StopMove();
        return c;
    }
};

TEST_F(PlayerSceneTest, ThePlayerDropsInShootsReloadsSwapsToThePistolAndBlinksWhenHit) {
    UseShipped();
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
    ASSERT_NE(backend, nullptr) << error;
    engine::Graphics::SetBackend(std::move(backend));
    engine::Camera* camera = testing_support::MakeMainCamera(3.6f);
    camera->transform()->SetPosition({1.2f, 0.6f, -10});

    const engine::Rect field(-7.68f, -5.12f, 20.0f, 10.0f);
    testing_support::LayForestTiles(field);
    BaseChar::SetMoveRect(field);
    Projectile::SetArea(field);
    testing_support::StandForest("forest_tree", {-4.2f, 2.3f, 0});
    testing_support::StandForest("forest_tree", {6.6f, 2.5f, 0});
    testing_support::StandForest("forest_rock", {1.0f, -2.8f, 0});

    // the parachute rides the player down and folds away on landing
    MainCharHooks& hooks = MainCharHooks::Get();
    hooks.CreateParachute = [](MainChar& c) -> engine::Transform* {
        engine::SkeletonAnimation* chute =
            GameUtil::LoadAnim("Parachute_SkeletonData", "", c.Trans, {0.0f, 0.0f, 0.0f}, 0.8f, Vector3::zero());
        if (!chute) return nullptr;
        chute->meshRenderer()->SetSortingOrder(-1);
        Extension::Play(chute, "idle", 0, true);
        return chute->transform();
    };
    int parachutes = 0;
    hooks.EndParachute = [&parachutes](engine::Transform* chute) {
        ++parachutes;
        engine::Destroy(chute->gameObject());
    };
    Gauge gauge;
    hooks.PlayReloadGauge = [&gauge](MainChar&, float time) { gauge.Play(time); };
    hooks.StopReloadGauge = [&gauge](MainChar&) { gauge.Stop(); };
    // the controls' automatic reload: at once, completed after the reload time
    float reloadDone = -1.0f;
    MainChar* player = nullptr;
    hooks.RequestReload = [&](MainChar& c) {
        if (reloadDone >= 0.0f || c.GetCurMagAmmo() >= c.GetMaxMagAmmo() || !c.IsRemainAmmo()) return;
        const float time = c.GetReloadTime();
        c.Reload(time);
        reloadDone = engine::Time::time() + time;
    };

    player = MakePlayer("1", "11003");
    ASSERT_NE(player, nullptr);
    gauge.Make(player->Trans);
    player->Trans->SetPosition({-1.8f, -0.6f, 0.0f});
    player->SetPos({-1.8f, -0.6f, 0.0f});
    Goblin* goblin = MakeGoblin({3.6f, 0.1f, 0.0f});

    engine::Texture2D shot(1, 1);
    player->StartCoroutine(player->_MoveFall());
    EXPECT_TRUE(player->IsSpawning);
    int frame = 0;
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Headless::StepFrames(1);
            if (reloadDone >= 0.0f && engine::Time::time() >= reloadDone) {
                player->EndReload();
                reloadDone = -1.0f;
            }
            gauge.Update();
            ++frame;
        }
    };
    step(100);
    EXPECT_TRUE(player->IsSpawning);
    EXPECT_GT(player->Trans->position().y, 0.0f) << "still in the air";
    testing_support::SaveShot("player-1.png", shot);
    while (player->IsSpawning && frame < 400) step(1);
    EXPECT_FALSE(player->IsSpawning);
    EXPECT_EQ(parachutes, 1);

    // shooting: the gun with its parts, the laser on the goblin
    player->SetTarget(goblin);
    player->SetAmmo(60, 8);
    int shots = 0;
    for (int i = 0; i < 70; ++i) {
        if (player->Atk(false)) ++shots;
        step(1);
        if (i == 30) testing_support::SaveShot("player-2.png", shot);
    }
    EXPECT_GT(shots, 3);
    // the magazine ran dry: the reload runs under its gauge
    player->SetAmmo(60, 0);
    step(20);
    EXPECT_TRUE(player->IsReloading() || reloadDone >= 0.0f);
    testing_support::SaveShot("player-3.png", shot);
    step(150);
    EXPECT_EQ(player->CurMagAmmo(), player->MaxMagAmmo()) << "the reload completed";

    // the pistol
    player->SwapWeapon();
    EXPECT_TRUE(player->IsPistol);
    step(30);
    for (int i = 0; i < 50; ++i) {
        player->Atk(false);
        step(1);
    }
    EXPECT_LT(player->CurSubMagAmmo, player->MaxSubMagAmmo()) << "the pistol fired";
    testing_support::SaveShot("player-4.png", shot);

    // a hit: the red flash, the number and the blink (the shot is kept in a shown phase)
    Frames(1);
    EXPECT_TRUE(player->OnDamage(goblin, 35, false, false));
    step(8);
    EXPECT_TRUE(player->IsInvincible());
    EXPECT_EQ(player->AnimBody()->skeleton().color.a, 1.0f) << "a shown phase";
    testing_support::SaveShot("player-5.png", shot);
    step(9);
    EXPECT_EQ(player->AnimBody()->skeleton().color.a, 0.0f) << "a hidden phase";
    testing_support::SaveShot("player-6.png", shot);
    step(41);
    EXPECT_FALSE(player->IsInvincible());
}

}  // namespace
