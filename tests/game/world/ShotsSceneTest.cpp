// Shots drawn off-screen on the forest field, from the shipped rows: the player's rig fires
// a rail gun (piercing, throwing sparks as it goes), a shotgun's slug and pellets, an
// assault rifle's homing missile and rounds, and a grenade; a monster squad answers with
// bullets, a rocket and a bomb. Muzzle flashes, hits, blasts and shells show; moments are
// kept as build/shots-1.png (every kind in flight), shots-2.png (the grenade's blast) and
// shots-3.png (the shells lying on the ground, the player's shockwave wiping out the bomb).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/BaseChar.h"
#include "core/ExtensionSkeleton.h"
#include "core/GameCtrl.h"
#include "core/SecureConverter.h"
#include "data/CHAR_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/records/CharInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/MonsterInfo.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/CharTestSupport.h"
#include "game/data/DataTestSupport.h"
#include "support/MainCamera.h"
#include "support/WorldScene.h"
#include "world/Bullet.h"
#include "world/BulletCollider.h"
#include "world/BulletRemover.h"
#include "world/BulletShell.h"
#include "world/CameraEffector.h"
#include "world/FireData.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "world/PlayEffect.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"

namespace {

using engine::Vector3;

// The team is a plain field behind the TeamID override, so Spawn can assign it after the component
// is made. The scene uses 1 for the player and 0 for every monster, and the enemy search compares
// nothing else to tell the sides apart.
class Fighter : public BaseChar {
public:
    int team = 0;
    int TeamID() const override { return team; }
};

// the player's body with its head riding it, shooting with the gun clips' points
class PlayerRig final : public Fighter {
public:
    engine::Ref<engine::SkeletonAnimation> Head;
    eAnimClipType AnimClip_Idle() const override { return eAnimClipType::Gun_Idle; }
    eAnimClipType AnimClip_Atk() const override { return eAnimClipType::Gun_Shoot; }
    // The head has its own skeleton, so each forced clip is played a second time on it with the
    // same layer and loop flag. Head is null until the fixture's Player has loaded it, and clips
    // forced before that reach the body alone.
    void PlayForce(const std::string& clip, int layer, bool loop) override {
        BaseChar::PlayForce(clip, layer, loop);
        if (Head) Extension::Play(Head.get(), clip, layer, loop);
    }
    // The base class turns the body first, then the head copies the body's resulting scaleX
    // instead of working out a sign of its own. Reversing the two would leave the head with the
    // previous direction. Without a body skeleton the head falls back to 1.
    void SetFlip(bool flip) override {
        BaseChar::SetFlip(flip);
        if (Head && Head->valid()) Head->skeleton().scaleX = Skeleton() ? Skeleton()->scaleX : 1.0f;
    }
};

// Stands in for the running stage: fighters_ lists every character spawned, and the search hooks
// that the world code calls are answered from that list. A character made without Spawn would
// therefore not be found by any search.
class ShotsSceneTest : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        // A fixed seed makes the engine's random draws the same on each run, so the thresholds at
        // the end of the scene do not depend on luck.
        engine::Random::InitState(33);
        SecureConverter::XorCode();
        GameCtrl::Reset();
        testing_support::RegisterBattleTemplates();
        RegisterShotTemplates();
        // The hooks are static, so they are reset before this fixture's own are put in, leaving
        // nothing behind from an earlier user.
        ShotHooks::Reset();
        // Enemies are measured to their centre and filtered by team: asked with notTeam 1, the
        // search can return only the monsters.
        ShotHooks::Get().FindEnemies = [this](const Vector3& pos, float range, int notTeam, std::vector<BaseChar*>& out) {
            Find(pos, range, out, [notTeam](const Fighter& f) { return f.TeamID() != notTeam; }, true);
        };
        // This search measures to the transform's position instead of the centre and accepts both
        // teams, so the caller has to sort out friend from foe itself.
        ShotHooks::Get().FindAround = [this](const Vector3& pos, float range, std::vector<BaseChar*>& out) {
            Find(pos, range, out, [](const Fighter&) { return true; }, false);
        };
        // player_ is read at the time of the call, so this answers null until the test has
        // assigned the spawned rig.
        ShotHooks::Get().MainChar = [this]() -> BaseChar* { return player_; };
    }
    void TearDown() override {
        // The installed lambdas capture this fixture, so they must be gone before it is destroyed.
        // The projectile area is static as well and would otherwise carry over into the next test.
        ShotHooks::Reset();
        Projectile::ClearArea();
        CharFixture::TearDown();
    }

    template <typename T>
    T* Spawn(const std::string& name, const Vector3& at, int team) {
        // The sorting group and the collider are added before the character component, so both are
        // already on the object when T is added.
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetTag(team == 1 ? "main" : "char");
        go->AddComponent<engine::SortingGroup>();
        go->AddComponent<BulletCollider>();
        T* c = go->AddComponent<T>();
        c->team = team;
        c->Trans->SetPosition(at);
        // The list keeps plain pointers and owns nothing; Find dereferences each of them, so a
        // character has to stay alive for as long as searches may run.
        fighters_.push_back(c);
        return c;
    }
    PlayerRig* Player(const Vector3& at) {
        PlayerRig* c = Spawn<PlayerRig>("player", at, 1);
        const CharInfo* row = CHAR_INFO::Get("1");
        EXPECT_NE(row, nullptr);
        // The stat and sub records go in before SetByData, and the weapon follows once the body
        // has been set up from them.
        c->SetCharStatData(CharStatData(*row));
        c->SetCharSubData(CHAR_INFO::GetSub(row));
        c->SetByData();
        c->SetWeapon("11001", true);
        // The head is parented to the body animation's transform with no offset, so it moves with
        // the body without any per-frame code. This needs Anim to exist, hence its place after
        // SetByData.
        c->Head = GameUtil::LoadAnim("cha_head_spine_SkeletonData", "MainChar", c->Anim->transform(), Vector3::zero(),
                                     1.0f, Vector3::zero());
        if (c->Head) {
            c->Head->skeleton().SetSkin(c->CharSubData()->SkinHead());
            // A skeleton keeps its current attachments when its skin changes; putting the slots
            // back to the setup pose makes them take the attachments of the new skin.
            c->Head->skeleton().SetSlotsToSetupPose();
            c->Head->meshRenderer()->SetSortingOrder(1);
        }
        // Turning the rig comes after the head is loaded, because SetFlip passes the direction on
        // only to a head that is already there.
        c->SetFlip(true);
        c->StopMove();
        // Both values are overwritten after SetByData, which makes 5000 the fixed mark that the
        // closing check on the player's health compares with.
        c->HP = c->MaxHP = 5000;  // it stands the whole scene
        return c;
    }
    Fighter* Monster(const std::string& id, const Vector3& at, int hp) {
        const MonsterInfo* row = MONSTER_INFO::Get(id);
        EXPECT_NE(row, nullptr) << id;
        Fighter* c = Spawn<Fighter>("monster_" + id, at, 0);
        // The level row is looked up by the monster's own type at level 3, so its stats are the
        // base row scaled by that row.
        c->SetCharStatData(CharStatData(*row, MONSTER_LV_INFO::Get(row->MonsterType, 3)));
        c->SetCharSubData(MONSTER_INFO::GetSub(row));
        c->SetByData();
        c->SetFlip(false);
        c->StopMove();
        // The health from the tables is replaced by the given value, so a target's staying power
        // in the scene does not shift with the shipped balance.
        c->HP = c->MaxHP = hp;
        return c;
    }

    // one fire of a weapon's pattern from the character, aimed at a point
    static void FireAt(BaseChar* c, FireData& data, const Vector3& at) {
        // The direction runs from the first gun bone, not from the character's position, and is
        // reduced to unit length, so how far away the point lies does not matter here. The shoot
        // point depends on the current pose and facing, so it is read anew for each fire.
        c->SetAtkDir((at - c->GetShootPoint(eFireBone::BoneGun1)).normalized());
        EXPECT_TRUE(ObjectManager::Fire(c, data));
    }

    // the shots of that shooter still flying
    static int CountOf(const BaseChar* shooter) {
        int n = 0;
        for (Bullet* b : engine::FindObjectsOfType<Bullet>()) {
            // A bullet that has been switched off but still exists is not counted; only those
            // active in the hierarchy are taken as flying.
            if (b->gameObject()->activeInHierarchy() && b->Owner() == shooter) ++n;
        }
        return n;
    }
    template <typename T>
    static int Count() {
        int n = 0;
        for (T* t : engine::FindObjectsOfType<T>()) {
            if (t->gameObject()->activeInHierarchy()) ++n;
        }
        return n;
    }
    static int Effects(const std::string& prefix) {
        int n = 0;
        for (PlayEffect* fx : engine::FindObjectsOfType<PlayEffect>()) {
            // rfind with start 0 matches only at the beginning of the name. The opening bracket in
            // the prefix the scene passes keeps out longer names: "FX_EXPLOSION(Clone)" would
            // match, "FX_EXPLOSION_BIG(Clone)" would not.
            if (fx->gameObject()->activeInHierarchy() && fx->Eff && fx->Eff->gameObject()->name().rfind(prefix, 0) == 0) ++n;
        }
        return n;
    }

    std::vector<Fighter*> fighters_;
    PlayerRig* player_ = nullptr;

private:
    template <typename Filter>
    void Find(const Vector3& pos, float range, std::vector<BaseChar*>& out, Filter filter, bool byCenter) {
        // Distances are stored beside the characters so that each is computed once and the sort
        // needs no further look at the fighters.
        std::vector<std::pair<float, BaseChar*>> found;
        for (Fighter* f : fighters_) {
            if (!f->gameObject()->activeInHierarchy() || !f->IsValid() || !f->IsLive() || !filter(*f)) continue;
            const float d = Vector3::Distance(pos, byCenter ? f->Center() : f->Trans->position());
            // The fighter's own radius widens the reach, so touching its edge is enough: with
            // range 2 and radius 0.5, one at distance 2.5 is still found.
            if (d <= f->Radius() + range) found.emplace_back(d, f);
        }
        // The nearest comes first, and the stable sort keeps fighters at equal distance in the
        // order they were spawned, so the result is repeatable.
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Results are appended and out is not cleared, so whatever the caller already had in it
        // stays in front.
        for (const auto& [d, c] : found) out.push_back(c);
    }
};

TEST_F(ShotsSceneTest, EveryKindOfShotFliesHitsAndBlastsWithFlashesAndShells) {
    // The shipped tables are held by this local for the whole test, since the rows and fire
    // patterns used below are looked up in them.
    data_test::ShippedTables tables;
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
    ASSERT_NE(backend, nullptr) << error;
    engine::Graphics::SetBackend(std::move(backend));
    engine::Camera* camera = testing_support::MakeMainCamera(3.6f);
    camera->transform()->SetPosition({1.2f, 0.0f, -10});
    camera->gameObject()->AddComponent<CameraEffector>();  // blasts near the player shake it

    // With its corner at (-7.68, -5.12) and a size of 20 by 10, the field reaches x 12.32 and y
    // 4.88, so everyone spawned below stands inside. Movement and projectiles are given the same
    // rectangle.
    const engine::Rect field(-7.68f, -5.12f, 20.0f, 10.0f);
    testing_support::LayForestTiles(field);
    BaseChar::SetMoveRect(field);
    Projectile::SetArea(field);
    testing_support::StandForest("forest_tree", {-4.6f, 2.6f, 0});
    testing_support::StandForest("forest_rock", {0.2f, -3.0f, 0});

    // The rig is assigned before any shot is fired, because the main-character hook answers from
    // this member.
    player_ = Player({-3.8f, -0.6f, 0});
    Fighter* goblin = Monster("10003", {3.2f, 0.4f, 0}, 400);
    Fighter* boar = Monster("10001", {4.6f, -1.8f, 0}, 400);
    Fighter* gunner = Monster("10003", {5.6f, 1.9f, 0}, 400);
    Fighter* bomber = Monster("10012", {6.4f, -0.4f, 0}, 400);
    Fighter* rocketeer = Monster("10021", {6.6f, -2.6f, 0}, 400);
    ASSERT_NE(player_->Anim, nullptr);
    player_->SetTarget(goblin);
    for (Fighter* m : {goblin, boar, gunner, bomber, rocketeer}) m->SetTarget(player_);

    const auto rail = FireData::Create("12005");      // piercing bolt that throws sparks
    const auto shotgun = FireData::Create("14005");   // an exploding slug among pellets
    const auto rifle = FireData::Create("11005");     // a homing missile, then rounds
    const auto grenade = FireData::Create("1001");    // a thrown grenade
    const auto enemyGun = FireData::Create(MONSTER_INFO::Get("10003")->WeaponID());
    const auto bomb = FireData::Create(MONSTER_INFO::Get("10012")->WeaponID());
    const auto rocket = FireData::Create(MONSTER_INFO::Get("10021")->WeaponID());
    ASSERT_TRUE(rail->Valid() && shotgun->Valid() && rifle->Valid() && grenade->Valid());

    engine::Texture2D first(1, 1), second(1, 1), third(1, 1);
    int mostShots = 0;
    int mostShells = 0;
    bool blasted = false;
    // The value -1 means the count was not taken, so the final comparison with 0 cannot pass
    // unless frame 75 was really sampled.
    int bombsLeft = -1;
    const int goblinStart = goblin->HP, boarStart = boar->HP, gunnerStart = gunner->HP;
    for (int frame = 0; frame < 150; ++frame) {
        switch (frame) {
            // Fires are ordered before the engine steps, so a shot made in this switch already
            // gets its first update within the same pass of the loop.
            case 2: FireAt(player_, *rail, goblin->Center() + Vector3(0, 0.1f, 0)); break;
            case 6:  // the missile, launched high, homes in on the gunner
                // The target is changed just for this one fire and put back to the goblin
                // afterwards. The aim itself goes to a point 3 left of and 3 above the gunner, so
                // a hit on the gunner shows homing and not a straight flight.
                player_->SetTarget(gunner);
                FireAt(player_, *rifle, gunner->Center() + Vector3(-3, 3, 0));
                player_->SetTarget(goblin);
                break;
            // The same FireData object is used at frames 6, 8 and 14, so these are successive
            // fires of one pattern and not three fresh starts.
            case 8: FireAt(player_, *rifle, goblin->Center()); break;
            case 10: FireAt(player_, *shotgun, boar->Center()); break;
            // The aim point is the boar's ground position shifted by (-1.5, 1): from (4.6, -1.8)
            // it comes to (3.1, -0.8) if the boar has not moved.
            case 12: FireAt(player_, *grenade, boar->Trans->position() + Vector3(-1.5f, 1.0f, 0)); break;
            case 13: FireAt(gunner, *enemyGun, player_->Center()); break;
            case 14: FireAt(player_, *rifle, goblin->Center()); break;
            case 15: FireAt(bomber, *bomb, player_->Trans->position()); break;
            case 16: FireAt(rocketeer, *rocket, player_->Center()); break;
            case 66: BulletRemover::Create(player_, 6.0f, 0.5f); break;  // a shockwave that clears the bomb
            default: break;
        }
        engine::Headless::StepFrames(1);
        // Shots and shells come and go at different times, so the highest count over all passes is
        // kept instead of the count at one chosen frame.
        mostShots = std::max(mostShots, Count<Bullet>());
        mostShells = std::max(mostShells, Count<BulletShell>());
        if (frame == 20) testing_support::SaveShot("shots-1.png", first);
        // the grenade's blast, a few frames in
        if (!blasted && Effects("FX_EXPLOSION(") > 0) {
            blasted = true;
            // These steps are taken inside the loop, so from here on the engine is three frames
            // ahead of the frame counter. The flag ensures it happens once, and the two peaks are
            // not sampled during the three steps.
            engine::Headless::StepFrames(3);
            testing_support::SaveShot("shots-2.png", second);
        }
        if (frame == 75) {
            testing_support::SaveShot("shots-3.png", third);
            // The bomber's shots are counted nine passes after the shockwave of frame 66, which
            // leaves it time to spread.
            bombsLeft = CountOf(bomber);
        }
    }

    EXPECT_GE(mostShots, 8) << "rail, sparks, slug, pellets, missile, rounds, grenade and the monsters' shots";
    EXPECT_GE(mostShells, 4) << "a shell for every fire";
    EXPECT_TRUE(blasted) << "the grenade blew up";
    EXPECT_LT(goblin->HP, goblinStart);
    EXPECT_LT(boar->HP, boarStart);
    EXPECT_LT(gunner->HP, gunnerStart) << "the missile found the gunner";
    EXPECT_LT(player_->HP, 5000) << "the gunner's shot reached the player";
    // The count covers both sides and is taken after all 150 passes, so a shot that failed to end
    // by hit, range or area would show up here.
    EXPECT_EQ(Count<Bullet>(), 0) << "every shot ended within the scene";
    EXPECT_EQ(bombsLeft, 0) << "the player's shockwave wiped out the bomb in the air";
}

}  // namespace
