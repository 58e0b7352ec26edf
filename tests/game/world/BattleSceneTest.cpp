// A battle moment drawn off-screen: the stage camera follows a running character across a
// forest field towards crates while damage numbers fall off them, gold and level texts rise, and shots, hits and
// explosions play. The frame is kept as build/battle-scene.png for a person to look at.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/Pool_World.h"
#include "core/ProjectLayers.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Graphics.h"
#include "engine/render/PointLight.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "support/PlaceSprite.h"
#include "support/RuntimeFixture.h"
#include "support/WorldScene.h"
#include "core/ExtensionSkeleton.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "world/AnimObject.h"
#include "world/CameraFollow.h"
#include "world/DayNightEffects.h"
#include "world/WeatherEffects.h"
#include "world/EffectCtrl.h"
#include "world/EffectTemplates.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"
#include "world/PlayEffect.h"
#include "world/PoolTemplates.h"
#include "world/SortingLayerUtil.h"
#include "world/TM_TextEffect.h"
#include "world/TextEffect.h"

namespace {

using engine::Vector3;

// the character: the shipped player rig running right at a steady pace
class Runner final : public AnimObject {
public:
    float Speed = 2.4f;

protected:
    void Update() override { SetPos(Trans->position() + Vector3(Speed * engine::Time::deltaTime(), 0, 0)); }
};

// a target standing on the ground: a crate
class Target final : public BaseObject {};

class BattleSceneTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        engine::Random::InitState(20);
        ProjectLayers::Define();
        SortingLayerUtil::Init();
        testing_support::RegisterBattleTemplates();
    }

    static engine::CollectionSprite* Place(const char* set, const char* sprite, Vector3 at, int order,
                                           const char* layer = "BG") {
        return testing_support::PlaceSprite(set, sprite, at, order, layer);
    }

    // the field, the crates, the runner and the camera following it
    bool Build();
    void Fight();
    // the last frame, also kept as build/<file>
    static void Shot(const std::string& file, engine::Texture2D& shot);

    engine::GameObject* eye = nullptr;
    Runner* runner = nullptr;
    Target* near = nullptr;
    Target* far = nullptr;

    static Target* Crate(Vector3 at) {
        Place("SC_Ground_Forest", "forest_crate", at, GameUtil::CalSortingOrder(at), "Object");
        auto* target = engine::GameObject::Create("target")->AddComponent<Target>();
        target->SetPos(at);
        target->LocalCenter = {0, 0.45f, 0};
        target->LocalTop = {0, 0.9f, 0};
        return target;
    }
};

bool BattleSceneTest::Build() {
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
    EXPECT_NE(backend, nullptr) << error;
    if (!backend) return false;
    engine::Graphics::SetBackend(std::move(backend));

    eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(3.6f);
    auto* follow = eye->AddComponent<CameraFollow>();
    follow->Offset = {0, 0.8f, -10};
    Frames(1);
    CameraFollow::UpdateMinMax(engine::Rect(-8.9f, -6.4f, 30, 12.8f));

    // the stage: a field of forest tiles, trees and rocks standing on it, crates to shoot at
    const char* tiles[] = {"forest_tile_a1", "forest_tile_b2", "forest_tile_a3", "forest_tile_c1",
                           "forest_tile_a2", "forest_tile_c3", "forest_tile_b1", "forest_tile_c2"};
    int tile = 0;
    for (float y = -5.12f; y <= 5.2f; y += 2.56f) {
        for (float x = -7.68f; x <= 20.0f; x += 2.56f) Place("SC_Ground_Forest", tiles[tile++ % 8], {x, y, 0}, 0);
    }
    auto stand = [](const char* sprite, Vector3 at) {
        engine::CollectionSprite* shown = Place("SC_Ground_Forest", sprite, at, GameUtil::CalSortingOrder(at), "Object");
        return shown;
    };
    for (Vector3 at : {Vector3(-4.5f, 1.6f, 0), Vector3(1.5f, 2.2f, 0), Vector3(9.5f, 1.9f, 0), Vector3(12.0f, -3.2f, 0)}) {
        stand("forest_tree", at);
    }
    stand("forest_rock", {3.0f, -2.9f, 0});
    stand("forest_rock", {-3.0f, -2.6f, 0});
    for (Vector3 at : {Vector3(-2.0f, 0.6f, 0), Vector3(2.6f, 0.9f, 0), Vector3(6.5f, -2.0f, 0)}) Place("SC_Ground_Forest", "forest_grass", at, 1);
    for (Vector3 at : {Vector3(0.5f, -1.8f, 0), Vector3(8.0f, 0.8f, 0)}) Place("SC_Ground_Forest", "forest_flower", at, 1);
    near = Crate({5.4f, 0.1f, 0});
    far = Crate({7.6f, -0.9f, 0});

    // the runner the camera follows
    auto* runnerObject = engine::GameObject::Create("runner");
    runner = runnerObject->AddComponent<Runner>();
    runner->SG = runnerObject->AddComponent<engine::SortingGroup>();
    EXPECT_TRUE(runner->LoadAnim("cha_body_spine_SkeletonData", "MainChar", Vector3::zero(), 1.0f, Vector3::zero()));
    runner->SetFlip(true);  // facing right
    runner->Play("gun_run", 0, true);
    // the head rig shares the body's bones and clips: played alongside, it stays on the body
    engine::SkeletonAnimation* head =
        GameUtil::LoadAnim("cha_head_spine_SkeletonData", "MainChar", runner->transform(), Vector3::zero(), 1.0f, Vector3::zero());
    EXPECT_NE(head, nullptr);
    if (head) {
        Extension::Play(head, "gun_run", 0, true);
        head->meshRenderer()->SetSortingOrder(1);
    }
    runner->SetPos({-1.0f, -0.4f, 0});
    runner->SetSorting(SortingLayerUtil::OBJECT_ID(), GameUtil::CalSortingOrder({-1.0f, -0.4f, 0}));
    runner->LocalCenter = {0, 0.7f, 0};
    runner->LocalTop = {0, 1.5f, 0};
    follow->SetPlayer(runner->transform(), true);

    return true;
}

// two seconds of a fight, with the last moments still on screen when the frame is taken
void BattleSceneTest::Fight() {
    int frame = 0;
    auto at = [&frame](int f) { return frame == f; };
    const Vector3 muzzle(1.35f, 1.33f, 0);  // the gun's tip, the runner facing right
    for (; frame < 120; ++frame) {
        if (frame % 12 == 10) {
            PlayEffect* flash = PlayEffect::Create("FX_MUZZLE_MEDIUM", runner->transform(), false);
            if (flash) flash->SetPos(muzzle).SetDir({1, 0, 0}).SetSortingOrder(runner->SortingOrder() + 1000);
        }
        if (frame % 12 == 5 && frame < 108) {
            Target* hit = (frame / 12) % 2 == 0 ? near : far;
            EffectCtrl::Play("FX_HIT_BULLET", hit->Center() + Vector3(-0.3f, 0.1f, 0), nullptr);
            EffectCtrl::Damage(hit, 8 + frame / 6, 100, frame % 36 == 28);
        }
        if (at(90)) EffectCtrl::Play("FX_DIE_SMOKE", far->Trans->position(), nullptr);
        if (at(96)) EffectCtrl::GetGold(runner, 150);
        if (at(100)) EffectCtrl::LevelUp(runner, 7);
        if (at(104)) EffectCtrl::DamageUp(near, 12, 100, GameColor::Block);
        if (at(113)) EffectCtrl::Play("FX_EXPLOSION_M", far->Center() + Vector3(0.3f, 0.3f, 0), nullptr);
        if (at(116)) EffectCtrl::Damage(far, 45, 100, true);
        Frames(1);
    }

}

void BattleSceneTest::Shot(const std::string& file, engine::Texture2D& shot) { testing_support::SaveShot(file, shot); }

TEST_F(BattleSceneTest, TheCameraFollowsARunnerThroughFloatingNumbersAndEffects) {
    ASSERT_TRUE(Build());
    Fight();

    const Vector3 runnerAt = runner->transform()->position();
    const Vector3 cameraAt = eye->transform()->position();
    EXPECT_GT(runnerAt.x, 3.0f) << "the runner ran";
    EXPECT_NEAR(cameraAt.x, runnerAt.x, 0.8f) << "the camera keeps up with it";
    EXPECT_GT(cameraAt.x, 2.5f);

    engine::Texture2D shot(1, 1);
    Shot("battle-scene.png", shot);
    int gold = 0, red = 0;
    for (const engine::Color32& p : shot.rowsTopDown()) {
        if (p.r > 230 && p.g > 170 && p.g < 210 && p.b < 40) ++gold;   // the gold text
        if (p.r > 200 && p.g < 110 && p.b < 90) ++red;                  // damage numbers
    }
    EXPECT_GT(gold, 100) << "the gold text is on screen";
    EXPECT_GT(red, 100) << "damage numbers are on screen";
}

// At night the field is dark but for the pool of light the runner carries; rain falls over
// the camera's view.
TEST_F(BattleSceneTest, AtNightOnlyTheRunnersLightShowsTheFieldInTheRain) {
    ASSERT_TRUE(Build());
    WeatherEffects::RegisterTemplate();
    WeatherEffects* weather = WeatherEffects::Inst();
    ASSERT_NE(weather, nullptr);
    weather->transform()->SetParent(eye->transform(), false);
    weather->transform()->SetLocalPosition({0, 0, 10});
    weather->Set(eWeatherType::Rain, false);
    auto* lamp = engine::GameObject::Create("light");
    lamp->transform()->SetParent(runner->transform(), false);
    lamp->transform()->SetLocalPosition({0, 0.8f, 0});
    auto* light = lamp->AddComponent<engine::PointLight>();
    light->SetColor(engine::Color(0.12f, 0.1f, 0.07f, 1));  // warm, with a faint glow of its own
    DayNightEffects::RegisterTemplate();
    DayNightEffects* dayNight = DayNightEffects::Inst();
    ASSERT_NE(dayNight, nullptr);
    dayNight->SetPoint(light);
    dayNight->Set(true);
    Fight();

    engine::Texture2D shot(1, 1);
    Shot("battle-scene-night.png", shot);
    const auto pixel = [&shot](int x, int y) { return shot.rowsTopDown()[static_cast<std::size_t>(y) * 1280 + x]; };
    EXPECT_LT(pixel(20, 20).g, 60) << "the field far from the light is dark";
    EXPECT_GT(pixel(560, 560).g, 120) << "the grass by the runner is lit";
}

}  // namespace
