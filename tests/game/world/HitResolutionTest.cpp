// Hit resolution between shots and fighters of two sides, through the real trigger
// contacts: the damage rule as a table, the receiver's filters (side, dash, invincibility,
// death), blasts with their inner and outer share and one kill report, piercing counts and
// the one-second memory of a piercing shot, critical hits, knockback and its resistance,
// and victims held by pool handle.

#include <gtest/gtest.h>

#include <string>

#include "ShotTestSupport.h"
#include "data/FIRE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "world/BulletRemover.h"
#include "world/GameUtil.h"

namespace {

using engine::Vector3;
using shot_test::Fighter;
using shot_test::Row;

std::string Weapons() {
    return Row("WeaponInfo", {{"ItemID", "gun"}, {"WeaponType", "AR"}, {"AmmoType", "AR"}, {"Range", "150"},
                              {"Magazine", "10"}, {"FireRate", "0.1"}, {"FireID", "F_SHOT"}}) +
           Row("WeaponInfo", {{"ItemID", "pusher"}, {"WeaponType", "SR"}, {"AmmoType", "SR"}, {"Range", "150"}, {"Magazine", "5"},
                              {"FireRate", "1"}, {"KnockBack_Power", "2"}, {"KnockBack_Time", "0.25"},
                              {"FireID", "F_SHOT"}});
}

std::string Fire(int index, const char* pattern, const char* projectile) {
    return Row("FireInfo", {{"Index", std::to_string(index)}, {"FireID", pattern}, {"Num", "1"},
                            {"IsFixLocation", "False"}, {"FireBone", "BoneGun1"}, {"Location", "(0, 0, 0)"},
                            {"IsFixAngle", "False"}, {"Angle", "0"}, {"AngleRand", "0"},
                            {"ProjectileID", projectile}, {"ProjectileDmgRate", "1"}});
}

// Shots with a picture whose trigger meets the fighters' receivers; "boom" a strike with
// no picture that only blasts at its end.
std::string Projectiles() {
    const auto shot = [](const char* id, const char* piercing, const char* explosion) {
        return Row("ProjectileInfo", {{"ProjectileID", id}, {"Image", "bullet_small"}, {"Scale", "1"},
                                      {"IsCollision", "True"}, {"MoveType", "Straight"}, {"Speed", "6.4"},
                                      {"Piercing", piercing}, {"Duration", "2"}, {"IsExplosion", explosion},
                                      {"IsExploRangeMin", "50"}, {"IsExploRangeMax", "100"},
                                      {"IsExploDmgMin", "0.5"}, {"IsExploDmgMax", "1"}});
    };
    return shot("shot", "False", "False") + shot("rail", "True", "False") + shot("rocket", "False", "True") +
           Row("ProjectileInfo", {{"ProjectileID", "boom"}, {"Image", "ghost"}, {"Scale", "1"},
                                  {"MoveType", "Straight"}, {"Speed", "0"}, {"Duration", "0.1"},
                                  {"IsExplosion", "True"}, {"IsExploRangeMin", "50"}, {"IsExploRangeMax", "150"},
                                  {"IsExploDmgMin", "0.5"}, {"IsExploDmgMax", "1"}});
}

class HitResolutionTest : public shot_test::ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        Tables(Weapons(),
               Fire(1, "F_SHOT", "shot") + Fire(2, "F_RAIL", "rail") + Fire(3, "F_ROCKET", "rocket") +
                   Fire(4, "F_BOOM", "boom"),
               Projectiles());
    }

    // A shot of the pattern by the shooter from pos along +x at the fighters' centre height.
    Bullet* Shoot(Fighter* shooter, const char* pattern, const Vector3& pos, int damage = 10,
                  const char* weapon = "gun", const Vector3& dir = {1, 0, 0}) {
        Bullet* b = Bullet::Create(shooter, pos, dir, damage, 0.0f, WEAPON_INFO::Get(weapon),
                                   FIRE_INFO::Get(pattern).front(), nullptr);
        EXPECT_NE(b, nullptr);
        b->Play(true);
        return b;
    }
    static bool Gone(const Bullet* b) { return b->Removed && !b->gameObject()->activeSelf(); }
};

TEST_F(HitResolutionTest, TheDamageRuleRoundsHalvesToEvenAndLetsAtLeastOneThrough) {
    const struct {
        int damage;
        bool crit;
        float critDmg;
        float defence;
        int result;
    } cases[] = {
        {100, false, 1.0f, 0.25f, 75},
        {100, true, 1.5f, 0.2f, 120},  // 150 - 30
        {10, false, 1.0f, 0.25f, 8},   // 2.5 goes to 2
        {14, false, 1.0f, 0.25f, 10},  // 3.5 goes to 4
        {3, false, 1.0f, 1.5f, 1},     // defence above the damage
        {7, true, 2.0f, 0.0f, 14},
        {5, false, 1.0f, 1.0f, 1},
        {0, false, 1.0f, 0.0f, 1},
        {5, true, 1.5f, 0.0f, 8},      // 7.5 goes to 8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << " crit " << c.crit << " x" << c.critDmg << " def " << c.defence);
        EXPECT_EQ(GameUtil::CalDamage(c.damage, c.crit, c.critDmg, c.defence), c.result);
    }
}

TEST_F(HitResolutionTest, TheReceiverFiltersBySideDashInvincibilityAndDeath) {
    const struct {
        const char* name;
        int shooterTeam;
        int victimTeam;
        bool dash;
        bool invincible;
        bool dead;
        bool hit;
    } cases[] = {
        {"a monster hit by the player", 1, 0, false, false, false, true},
        {"a monster's shot through another monster", 0, 0, false, false, false, false},
        {"the player dashing", 0, 1, true, false, false, false},
        {"a monster dashing", 1, 0, true, false, false, true},
        {"an invincible monster", 1, 0, false, true, false, false},
        {"a dead monster", 1, 0, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fighter* shooter = Spawn("shooter", c.shooterTeam, {-10, 0, 0});
        Fighter* victim = Spawn("victim", c.victimTeam, {1, 0, 0}, 100, 0.2f);
        Fighter* behind = Spawn("behind", c.shooterTeam == 1 ? 0 : 1, {3.0f, 0, 0});
        victim->IsDash = c.dash;
        if (c.invincible) victim->InvincibleTime = 1000.0f;
        if (c.dead) victim->HP = 0;
        const int hpBefore = victim->HP;
        Bullet* b = Shoot(shooter, "F_SHOT", {0, 0.6f, 0});
        Steps(20);  // 1.3 units further: through the victim, not yet at the one behind
        EXPECT_EQ(victim->HP, c.hit ? hpBefore - 8 : hpBefore) << "10 less the defence's 2";
        EXPECT_EQ(Gone(b), c.hit) << "a refused hit leaves the shot flying";
        Steps(20);
        if (!c.hit) EXPECT_EQ(behind->HP, 90) << "and it may still hit someone else";
        for (Fighter* f : {shooter, victim, behind}) f->gameObject()->SetActive(false);
        fighters_.clear();
        if (!Gone(b)) b->Remove();
    }
}

TEST_F(HitResolutionTest, ABlastTakesItsShareByDistanceSparesTheThrowersSideAndReportsItsKillsOnce) {
    Fighter* thrower = Spawn("thrower", 1, {-3, 0, 0});
    Fighter* inner = Spawn("inner", 0, {0.3f, 0, 0}, 100);
    Fighter* outer = Spawn("outer", 0, {-1.2f, 0.2f, 0}, 50);
    Fighter* beyond = Spawn("beyond", 0, {2.5f, 0, 0}, 100);
    Fighter* friendly = Spawn("friend", 1, {0, 0.5f, 0}, 100);
    // a strike 1.5 units ahead of (-1.5, 0): the blast centre is the origin
    Bullet* b = Shoot(thrower, "F_BOOM", {-1.5f, 0, 0}, 100);
    EXPECT_NEAR(b->Trans->position().x, 0.0f, 1e-5f);
    Steps(7);
    EXPECT_TRUE(Gone(b));
    EXPECT_EQ(inner->HP, 0) << "within 0.5 units: the whole damage";
    EXPECT_EQ(outer->HP, 0) << "beyond 0.5 units: half of it";
    EXPECT_EQ(beyond->HP, 100) << "outside 1.5 units plus its radius";
    EXPECT_EQ(friendly->HP, 100) << "the thrower's own side takes nothing";
    EXPECT_EQ(thrower->explosionKills, std::vector<int>{2}) << "two kills, told once";

    // On contact: the one it touched and those around it, then gone.
    Fighter* front = Spawn("front", 0, {1.5f, 0, 0});
    Fighter* next = Spawn("next", 0, {2.2f, 0, 0});
    Bullet* rocket = Shoot(thrower, "F_ROCKET", {0, 0.6f, 0});
    for (int i = 0; i < 40 && !Gone(rocket); ++i) Steps(1);
    EXPECT_TRUE(Gone(rocket));
    // measured from the shot (at the fighters' centre height) to their feet: the outer share
    EXPECT_EQ(front->HP, 95);
    EXPECT_EQ(next->HP, 95);
}

TEST_F(HitResolutionTest, APiercingShotHitsEachOfALineOnceAndForgetsAVictimAfterASecond) {
    Fighter* shooter = Spawn("shooter", 1, {-10, 0, 0});
    Fighter* line[] = {Spawn("a", 0, {1, 0, 0}), Spawn("b", 0, {2, 0, 0}), Spawn("c", 0, {3, 0, 0})};
    Bullet* b = Shoot(shooter, "F_RAIL", {0, 0.6f, 0});
    Steps(64);
    for (Fighter* f : line) EXPECT_EQ(f->HP, 90) << f->name();
    EXPECT_FALSE(Gone(b)) << "it passes through";

    // the memory of one victim: kept for a second, then it may be hit again
    Fighter* again = line[0];
    Bullet* rail = Shoot(shooter, "F_RAIL", {0, 10, 0});
    rail->AddDamaged(again);
    EXPECT_TRUE(rail->IsDamaged(again));
    Steps(63);
    EXPECT_TRUE(rail->IsDamaged(again));
    Steps(1);
    EXPECT_FALSE(rail->IsDamaged(again));
    // an exploding, non-piercing shot never forgets
    Bullet* rocket = Shoot(shooter, "F_ROCKET", {0, 20, 0});
    rocket->AddDamaged(again);
    Steps(70);
    EXPECT_TRUE(rocket->IsDamaged(again));
    // a victim given back to its pool is not the character of its next life
    again->gameObject()->NextGeneration();
    EXPECT_FALSE(rocket->IsDamaged(again));
}

TEST_F(HitResolutionTest, CriticalHitsMultiplyAndKnockbackIsCancelledByResistance) {
    Fighter* shooter = Spawn("shooter", 1, {-10, 0, 0});
    CharStatData stat = *shooter->CharStatData();
    stat.CritChance = 1.0f;
    stat.CritDamage = 2.0f;
    shooter->SetCharStatData(stat);
    Fighter* victim = Spawn("victim", 0, {1, 0, 0});
    Shoot(shooter, "F_SHOT", {0, 0.6f, 0}, 7);
    Steps(20);
    EXPECT_EQ(victim->HP, 86) << "a sure critical hit of 2 on 7";

    BaseChar::SetMoveRect(engine::Rect(-50, -50, 100, 100));
    const struct {
        float resist;
        bool pushed;
    } cases[] = {{0.0f, true}, {0.5f, true}, {1.0f, false}, {1.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resist);
        Fighter* target = Spawn("target", 0, {1, 3, 0});
        CharStatData resist = *target->CharStatData();
        resist.ResistKnockBack = c.resist;
        target->SetCharStatData(resist);
        Shoot(shooter, "F_SHOT", {0, 3.6f, 0}, 1, "pusher");
        Steps(30);
        EXPECT_EQ(target->Trans->position().x > 1.01f, c.pushed) << target->Trans->position().x;
        target->gameObject()->SetActive(false);
        fighters_.pop_back();
    }

    // A blast pushes outwards from its centre, whatever way the shot flew.
    Fighter* west = Spawn("west", 0, {-1.0f, -6.0f, 0});
    Fighter* east = Spawn("east", 0, {1.0f, -6.0f, 0});
    Shoot(shooter, "F_BOOM", {-1.5f, -6.0f, 0}, 1, "pusher");  // a strike 1.5 ahead: the blast at (0, -6)
    Steps(30);
    EXPECT_LT(west->Trans->position().x, -1.01f) << "pushed west";
    EXPECT_GT(east->Trans->position().x, 1.01f) << "pushed east";
}

TEST_F(HitResolutionTest, ARemoverOfThePlayersSideWipesOutTheMonstersShotsAndSparesItsOwn) {
    BulletRemover::RegisterTemplate();
    Fighter* player = Spawn("player", 1, {-10, 5, 0});
    Fighter* monster = Spawn("monster", 0, {10, 5, 0});
    Bullet* theirs = Shoot(monster, "F_SHOT", {0.8f, 0, 0}, 10, "gun", {0, 1, 0});
    Bullet* ours = Shoot(player, "F_SHOT", {-0.8f, 0, 0}, 10, "gun", {0, 1, 0});
    BulletRemover::Create({0, 0, 0}, 1, 4.0f, 0.25f);  // grows to a circle of 4 units
    Steps(8);
    EXPECT_TRUE(Gone(theirs));
    EXPECT_FALSE(Gone(ours));
    EXPECT_EQ(ObjectPool::Inst()->IdleCount("BulletRemover"), 0);
    Steps(10);
    EXPECT_EQ(ObjectPool::Inst()->IdleCount("BulletRemover"), 1) << "back to the pool once grown";
}

}  // namespace
