// The monster behaviours: the band edges and pacing of the melee, ranged and sniper patterns,
// the radio's summons (counted, and again in a new life), the cool-downs, and for every
// behaviour the special it is known by, fired with its own pattern.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/monsters/MonsterBehaviours.h"
#include "characters/monsters/MonsterWeaponIds.h"
#include "characters/monsters/Monster_AI_Example.h"
#include "characters/monsters/Monster_BattleMelee.h"
#include "characters/monsters/Monster_BattleMelee_DashAtk.h"
#include "characters/monsters/Monster_BattleMelee_U.h"
#include "characters/monsters/Monster_BattleRange.h"
#include "characters/monsters/Monster_BattleRange_Reload.h"
#include "characters/monsters/Monster_BattleRange_Reload_U.h"
#include "characters/monsters/Monster_BattleRange_Sniper.h"
#include "characters/monsters/Monster_BattleRange_Sniper_U.h"
#include "characters/monsters/Monster_Battle_E_Bazooka.h"
#include "characters/monsters/Monster_Battle_E_Destroyer.h"
#include "characters/monsters/Monster_Battle_E_Goblin.h"
#include "characters/monsters/Monster_Battle_E_Gunner.h"
#include "characters/monsters/Monster_Battle_E_OrcTank.h"
#include "characters/monsters/Monster_Battle_E_Radio.h"
#include "characters/monsters/Monster_Battle_E_Supply.h"
#include "characters/monsters/Monster_Battle_E_Yeti.h"
#include "characters/monsters/Monster_Battle_N_Bazooka.h"
#include "characters/monsters/Monster_Battle_N_Bazooka_U.h"
#include "characters/monsters/Monster_Battle_N_Boar.h"
#include "characters/monsters/Monster_Battle_N_BoarBomb.h"
#include "characters/monsters/Monster_Battle_N_Butcher.h"
#include "characters/monsters/Monster_Battle_N_Butcher_U.h"
#include "characters/monsters/Monster_Battle_N_Cactus.h"
#include "characters/monsters/Monster_Battle_N_ColaOgre.h"
#include "characters/monsters/Monster_Battle_N_ColaOgre_U.h"
#include "characters/monsters/Monster_Battle_N_Destroyer.h"
#include "characters/monsters/Monster_Battle_N_Goblin.h"
#include "characters/monsters/Monster_Battle_N_Gunner.h"
#include "characters/monsters/Monster_Battle_N_Gunner_U.h"
#include "characters/monsters/Monster_Battle_N_Ice.h"
#include "characters/monsters/Monster_Battle_N_Mushroom.h"
#include "characters/monsters/Monster_Battle_N_Radio.h"
#include "characters/monsters/Monster_Battle_N_RemoteBomb.h"
#include "characters/monsters/Monster_Battle_N_RemoteBomb_B.h"
#include "characters/monsters/Monster_Battle_N_Supply.h"
#include "characters/monsters/Monster_Battle_N_Yeti.h"
#include "characters/monsters/Monster_Dummy.h"
#include "characters/monsters/Monster_Idle.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Template.h"
#include "engine/resources/Resources.h"
#include "game/characters/BehaviourTestSupport.h"
#include "world/BulletCollider.h"

namespace {

using engine::Vector3;
using enemy_test::Testee;

// Each test makes an enemy at the origin with MakeEnemy, then drives it with Ask, which puts one
// battle decision to it for a player at a given distance. The answer is read back from the enemy
// itself: the steps queued in PlayFireDatas, the walk in MovePos and MoveDelay, or a flag such as
// IsDash. Counters on the enemy carry over from one ask to the next, so the order of asks within a
// test matters. Where a choice is left to chance, a test asks many times and stops at the first
// hit or checks bounds on each answer.
class MonsterBehavioursTest : public enemy_test::BehaviourFixture {};

TEST_F(MonsterBehavioursTest, TheMeleePatternAttacksWalksAndApproachesByItsBands) {
    auto* e = MakeEnemy<Testee<Monster_BattleMelee>>({0, 0, 0});
    Ask(e, 1.0f);
    EXPECT_TRUE(e->IsAtkAnim()) << "at 1 it attacks";
    // The player lies along +x from the origin, so stopping 0.3 short of 1.75 gives x = 1.75 - 0.3
    // = 1.45, with no sideways part in y.
    Ask(e, 1.75f);
    EXPECT_NEAR(e->MovePos.x, 1.45f, 1e-4f) << "at 1.75 it walks straight to 0.3 of the player";
    EXPECT_NEAR(e->MovePos.y, 0.0f, 1e-4f);
    // The length is the same on each ask while the angle has only an upper bound, so both
    // distances are asked twenty times to sample the spread. The extra 0.01 degree leaves room for
    // float rounding at the limit.
    for (int i = 0; i < 20; ++i) {
        Ask(e, 4.5f);
        EXPECT_NEAR(Length(e), 1.5f, 1e-3f);
        EXPECT_LE(Angle(e), 15.01f);
        Ask(e, 12.0f);
        EXPECT_NEAR(Length(e), 5.0f, 1e-3f);
        EXPECT_LE(Angle(e), 30.01f);
    }
}

TEST_F(MonsterBehavioursTest, TheRangedPatternStandsOutItsVolleyThenStepsAside) {
    auto* e = MakeEnemy<Testee<Monster_BattleRange>>({0, 0, 0});
    Ask(e, 5.0f);
    // The volley opens with a None step before its three shots. The loop below therefore skips
    // steps that are not Atk, as the timing and aim it checks belong to the shots alone.
    EXPECT_EQ(Clips(e), (std::vector{eAnimClipType::None, eAnimClipType::Atk, eAnimClipType::Atk, eAnimClipType::Atk}));
    EXPECT_NEAR(e->MoveDelay, 1.6f, 1e-4f) << "0.2 x 3 + 1";
    for (const PlayFireData& step : e->PlayFireDatas) {
        if (step.ClipType != eAnimClipType::Atk) continue;
        EXPECT_FLOAT_EQ(step.AnimTime, 0.2f);
        // EventTimes is optional and is dereferenced here, so a shot step has to carry at least
        // one event. At 0.04 it falls a fifth of the way into the 0.2 step.
        EXPECT_FLOAT_EQ((*step.EventTimes)[0], 0.04f);
        EXPECT_FALSE(step.UpdateAim) << "fixed aim";
    }
    // The sidestep is queued together with the volley, so its direction and length are read from
    // the same ask. Both are ranges, 25 to 50 degrees and 3 to 4 units, with a small slack so that
    // a roll on either end still passes.
    const float side = Angle(e);
    EXPECT_GE(side, 25.0f - 1e-3f);
    EXPECT_LE(side, 50.0f + 1e-3f);
    EXPECT_GE(Length(e), 3.0f - 1e-3f);
    EXPECT_LE(Length(e), 4.0f + 1e-3f);

    // These two asks sit on either side of the band's edge: 6.5 still gives the four volley steps,
    // while 6.6 gives none and only a short walk of 0.6.
    Ask(e, 6.5f);
    EXPECT_EQ(e->PlayFireDatas.size(), 4u) << "the near band includes 6.5";
    Ask(e, 6.6f);
    EXPECT_TRUE(e->PlayFireDatas.empty());
    EXPECT_NEAR(Length(e), 0.6f, 1e-3f);
    EXPECT_LE(Angle(e), 10.01f);

    // guarded: a walking ranged monster is left alone
    e->PlayFireDatas.clear();
    // Distance 5 queued four steps at the top of this test, and the list has just been emptied. If
    // it is still empty after the direct UpdateBattle call, the moving flag is what held the
    // volley back.
    e->IsMoving = true;
    e->UpdateBattle(5.0f, e->TargetPos, e->TargetDir);
    EXPECT_TRUE(e->PlayFireDatas.empty());
}

TEST_F(MonsterBehavioursTest, TheSniperWarnsThenShootsAndRestsItsSpecial) {
    auto* e = MakeEnemy<Testee<Monster_BattleRange_Sniper>>({0, 0, 0});
    int call = 0;
    // The special comes by chance, so the loop asks until it opens the queue. A hit on the first
    // ask leaves call at 1, and a run with no hit ends at 201, so the assertion below demands a
    // hit within 199 asks.
    while (call++ < 200) {
        Ask(e, 5.0f);
        // Calling front() is valid only on a filled queue, so this relies on the sniper queueing
        // at least one step on each ask at distance 5.
        if (e->PlayFireDatas.front().ClipType == eAnimClipType::Action_1) break;
    }
    ASSERT_LT(call, 200);
    EXPECT_EQ(Clips(e), (std::vector{eAnimClipType::Action_1, eAnimClipType::None, eAnimClipType::Atk,
                                     eAnimClipType::Atk, eAnimClipType::Atk, eAnimClipType::Reload}));
    EXPECT_TRUE(HasStep(e, eAnimClipType::Action_1, {"M10014A"}));
    // The indices used from here on follow the clip order checked above: 1 is the warning, 2 the
    // first shot and 5 the reload. The reference points into the queue, so it is read before the
    // next Ask can refill it.
    const PlayFireData& warn = e->PlayFireDatas[1];
    EXPECT_FLOAT_EQ(warn.AnimTime, 1.5f);
    // The line lasts 1.52 against a step of 1.5, so it stays up 0.02 beyond the end of the warning
    // and leaves no gap before the shot.
    EXPECT_FLOAT_EQ(warn.LineDuration, 1.52f);
    EXPECT_FLOAT_EQ(warn.LineRange, 20.0f);
    EXPECT_TRUE(e->PlayFireDatas[2].UpdateAim) << "an aimed volley";
    EXPECT_TRUE(e->PlayFireDatas[5].Tracking);
    EXPECT_EQ(e->Action_Count, 3);
    // The special has just set Action_Count to 3, and exactly that many asks follow. None of them
    // may open with the special again, however the chance falls.
    for (int i = 0; i < 3; ++i) {
        Ask(e, 5.0f);
        EXPECT_NE(e->PlayFireDatas.front().ClipType, eAnimClipType::Action_1) << "resting, call " << i;
    }

    auto* u = MakeEnemy<Testee<Monster_BattleRange_Sniper_U>>({0, 0, 0});
    for (int i = 0; i < 60; ++i) {
        Ask(u, 5.0f);
        EXPECT_NE(u->PlayFireDatas.front().ClipType, eAnimClipType::Action_1) << "the 0 % special never comes";
    }
    EXPECT_EQ(u->DieWeaponID(), "M11004A");
}

TEST_F(MonsterBehavioursTest, TheRadioSummonsTwiceAndCallsThePlaneAfterEach) {
    int planes = 0;
    // The hook counts planes in a local variable captured by reference, so it must not be called
    // once this test has returned.
    EnemyChar::GetHooks().SpawnCargoOrc = [&](int) { ++planes; };
    auto* e = MakeEnemy<Testee<Monster_Battle_N_Radio>>({0, 0, 0});
    // Plays one life of 200 rounds and returns how many summons it saw. A round with a summon uses
    // one more ask, because the plane starts only on the decision after the radio call.
    auto summons = [&] {
        int summoned = 0;
        for (int i = 0; i < 200; ++i) {
            Ask(e, 4.0f);
            if (HasStep(e, eAnimClipType::Radio, {"M10012B", "M10012E", "M10012F"})) {
                ++summoned;
                EXPECT_FLOAT_EQ(e->MoveDelay, 5.25f) << "it stands while it calls";
                // The radio step is the last in the queue. Its event comes at 5.0 and the monster
                // stands for 5.25, so it does not walk off until 0.25 after the call goes out.
                EXPECT_FLOAT_EQ((*e->PlayFireDatas.back().EventTimes)[0], 5.0f);
                // The count is taken just before the follow-up ask, so the check ties one plane to
                // that ask and not to an earlier summon.
                const int before = planes;
                Ask(e, 4.0f);
                EXPECT_EQ(planes, before + 1) << "the next call starts the plane";
                EXPECT_TRUE(e->PlayFireDatas.empty());
            }
        }
        return summoned;
    };
    EXPECT_EQ(summons(), 2) << "two summons in a life";
    EXPECT_EQ(e->Summon_Count, 2);
    // The same object is used again, as a pool would do. The second count of 2 therefore depends
    // on ResetChar clearing whatever used up the first life's summons.
    e->ResetChar();
    EXPECT_EQ(summons(), 2) << "a new life from the pool summons again";
}

TEST_F(MonsterBehavioursTest, ASelfDestructingBomberDiesWithItsAttack) {
    auto* e = MakeEnemy<Testee<Monster_Battle_N_RemoteBomb>>({0, 0, 0});
    // One ask at 0.8 both attacks and kills the bomber. The despawn count must be exactly 1, so a
    // death reported twice would fail as well.
    Ask(e, 0.8f);
    EXPECT_FALSE(e->IsLive());
    EXPECT_EQ(despawns, 1);
    EXPECT_EQ(e->DieWeaponID(), "M10018A");
}

TEST_F(MonsterBehavioursTest, TheGoblinsBombGetsLikelierWithEveryVolley) {
    auto* e = MakeEnemy<Testee<Monster_Battle_N_Goblin>>({0, 0, 0});
    // Setting the counter by hand reaches the certain bomb in a single ask, without waiting on
    // chance. Throwing it puts the counter back to 0, which is why the next ask must come without
    // a bomb.
    e->MainFire_Count = 3;
    Ask(e, 5.0f);
    EXPECT_TRUE(HasStep(e, eAnimClipType::Atk_1, {"M10003A"})) << "after two volleys it is certain";
    EXPECT_EQ(e->MainFire_Count, 0);
    Ask(e, 5.0f);
    EXPECT_FALSE(HasStep(e, eAnimClipType::Atk_1, {"M10003A"})) << "and never right after a bomb";
}

TEST_F(MonsterBehavioursTest, TheMushroomNeverChargesOnTwoCallsInARow) {
    auto* e = MakeEnemy<Testee<Monster_Battle_N_Mushroom>>({0, 0, 0});
    std::vector<bool> charged;
    for (int i = 0; i < 5; ++i) {
        Ask(e, 1.0f);
        // A filled queue counts as a charge. The fifth ask is one of the charging ones, so the
        // queue still holds a step when its MoveCurve is read after the loop.
        charged.push_back(!e->PlayFireDatas.empty());
    }
    EXPECT_EQ(charged, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(e->PlayFireDatas.front().MoveCurve.has_value());
}

TEST_F(MonsterBehavioursTest, TestModePlaysTheDemonstrationAtAnyDistance) {
    auto* e = MakeEnemy<Testee<Monster_Battle_E_Bazooka>>({0, 0, 0});
    e->TestMode = true;
    e->IsMoving = true;
    // At 1 and at 30 the same five steps are expected, so distance plays no part in the choice
    // while TestMode is on.
    for (float d : {1.0f, 30.0f}) {
        Ask(e, d);
        EXPECT_EQ(Clips(e), (std::vector{eAnimClipType::None, eAnimClipType::Atk, eAnimClipType::None,
                                         eAnimClipType::Atk, eAnimClipType::Action_1}));
    }
}

// every behaviour's special, fired with its own pattern, within a few hundred calls
struct Special {
    // The part before the first space is the behaviour's name as the weapon id list knows it.
    // Words after it only tell apart two specials of the same behaviour.
    const char* name;
    // A factory and not a finished enemy, so each row starts with a fresh one whose counters no
    // other row has touched.
    std::function<EnemyChar*()> make;
    float d;
    eAnimClipType clip;
    // The patterns the step must carry along with the clip. A row with an empty list is skipped
    // before its enemy is made.
    std::vector<std::string> patterns;
};

TEST_F(MonsterBehavioursTest, EveryBehaviourFiresItsSpecialWithItsOwnPattern) {
    // The argument is a null pointer that serves only to carry the type and is never dereferenced.
    // The macro B hides the cast, and the result is a lambda that makes that behaviour's enemy.
    auto make = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return [] { return static_cast<EnemyChar*>(MakeEnemy<Testee<T>>({0, 0, 0})); };
    };
#define B(T) make(static_cast<T*>(nullptr))
    using C = eAnimClipType;
    const std::vector<Special> specials{
        {"BattleMelee", B(Monster_BattleMelee), 3.0f, C::Stun, {"NONE"}},
        {"BattleMelee_U", B(Monster_BattleMelee_U), 0.5f, C::Atk, {"main"}},
        {"BattleMelee_DashAtk", B(Monster_BattleMelee_DashAtk), 3.0f, C::Action_1, {"M10002A"}},
        {"BattleRange", B(Monster_BattleRange), 5.0f, C::Atk, {"main"}},
        {"BattleRange_Reload", B(Monster_BattleRange_Reload), 5.0f, C::Reload, {"NONE"}},
        {"BattleRange_Reload_U", B(Monster_BattleRange_Reload_U), 5.0f, C::Reload, {"NONE"}},
        {"BattleRange_Sniper", B(Monster_BattleRange_Sniper), 5.0f, C::Action_1, {"M10014A"}},
        {"BattleRange_Sniper_U", B(Monster_BattleRange_Sniper_U), 5.0f, C::Atk, {"main"}},
        {"Dummy", B(Monster_Dummy), 30.0f, C::Atk, {"main"}},
        {"Battle_N_Boar", B(Monster_Battle_N_Boar), 3.0f, C::Action_1, {"M10001A"}},
        {"Battle_N_BoarBomb", B(Monster_Battle_N_BoarBomb), 3.0f, C::Action_1, {"NONE"}},
        {"Battle_N_Butcher smash", B(Monster_Battle_N_Butcher), 1.2f, C::Action_3, {"M10013B"}},
        {"Battle_N_Butcher cleaver", B(Monster_Battle_N_Butcher), 3.0f, C::Atk_1, {"M10013A"}},
        {"Battle_N_Butcher_U", B(Monster_Battle_N_Butcher_U), 3.0f, C::Atk_1, {"M11002A"}},
        {"Battle_N_ColaOgre slam", B(Monster_Battle_N_ColaOgre), 3.0f, C::Action_4, {"M10016D"}},
        {"Battle_N_ColaOgre throw", B(Monster_Battle_N_ColaOgre), 3.0f, C::Atk_2, {"M10016B"}},
        {"Battle_N_ColaOgre_U", B(Monster_Battle_N_ColaOgre_U), 3.0f, C::Atk_2, {"M11005B"}},
        {"Battle_N_Yeti", B(Monster_Battle_N_Yeti), 3.0f, C::Atk_1, {"M10009A"}},
        {"Battle_N_Mushroom", B(Monster_Battle_N_Mushroom), 1.0f, C::Atk_1, {"main"}},
        {"Battle_N_Gunner_U", B(Monster_Battle_N_Gunner_U), 5.0f, C::Reload, {"NONE"}},
        {"Battle_N_Gunner", B(Monster_Battle_N_Gunner), 5.0f, C::Action_1, {"M10014A"}},
        {"Battle_N_Gunner flare", B(Monster_Battle_N_Gunner), 5.0f, C::Action_2, {"M10014B"}},
        {"Battle_N_Bazooka", B(Monster_Battle_N_Bazooka), 5.0f, C::Action_1, {"M10014A"}},
        {"Battle_N_Bazooka_U", B(Monster_Battle_N_Bazooka_U), 5.0f, C::Atk, {"main"}},
        {"Battle_N_Supply", B(Monster_Battle_N_Supply), 5.0f, C::Action_1, {"M10011A"}},
        {"Battle_N_Cactus", B(Monster_Battle_N_Cactus), 5.0f, C::Action_1, {"M10008A"}},
        {"Battle_N_Destroyer", B(Monster_Battle_N_Destroyer), 5.0f, C::Throw, {"M10020A"}},
        {"Battle_N_Goblin", B(Monster_Battle_N_Goblin), 5.0f, C::Atk_1, {"M10003A"}},
        {"Battle_N_Ice", B(Monster_Battle_N_Ice), 5.0f, C::Atk_1, {"M10010B"}},
        {"Battle_N_Ice slide", B(Monster_Battle_N_Ice), 5.0f, C::Atk_3, {"main"}},
        {"Battle_N_Radio", B(Monster_Battle_N_Radio), 4.0f, C::Radio, {"M10012B", "M10012E", "M10012F"}},
        {"Battle_N_Radio throw", B(Monster_Battle_N_Radio), 4.0f, C::Throw, {"M10012C"}},
        {"Battle_N_RemoteBomb_B", B(Monster_Battle_N_RemoteBomb_B), 5.0f, C::None, {}},
        {"Battle_E_Goblin", B(Monster_Battle_E_Goblin), 5.0f, C::Atk, {"main"}},
        {"Battle_E_Gunner", B(Monster_Battle_E_Gunner), 5.0f, C::Throw, {"M30001A"}},
        {"Battle_E_Bazooka", B(Monster_Battle_E_Bazooka), 5.0f, C::Atk_2, {"M30081A"}},
        {"Battle_E_Destroyer", B(Monster_Battle_E_Destroyer), 5.0f, C::Throw, {"M30071A"}},
        {"Battle_E_OrcTank stomp", B(Monster_Battle_E_OrcTank), 5.0f, C::Fall_End, {"M30061C"}},
        {"Battle_E_OrcTank charge", B(Monster_Battle_E_OrcTank), 5.0f, C::Atk_1, {"M30061A"}},
        {"Battle_E_Supply", B(Monster_Battle_E_Supply), 5.0f, C::Atk_1, {"M30011B"}},
        {"Battle_E_Radio", B(Monster_Battle_E_Radio), 4.0f, C::Throw, {"M30091A"}},
        {"Battle_E_Radio summon", B(Monster_Battle_E_Radio), 4.0f, C::Radio, {"M10012B", "M10012E", "M10012F"}},
        {"Battle_E_Yeti", B(Monster_Battle_E_Yeti), 3.0f, C::Atk_2, {"M30051B"}},
    };
#undef B
    for (const Special& special : specials) {
        if (special.patterns.empty()) continue;
        EnemyChar* e = special.make();
        bool seen = false;
        const std::string name(special.name);
        // For "Battle_N_Butcher smash" the space is at index 16, which leaves "Battle_N_Butcher".
        // With no space, find returns npos and substr keeps the whole name.
        const std::string behaviour = name.substr(0, name.find(' '));
        for (int i = 0; i < 300 && !seen; ++i) {
            Ask(e, special.d);
            seen = HasStep(e, special.clip, special.patterns);
            // Checked on each ask, so ordinary attacks played before the special must be listed
            // too. A failure here ends the whole test, while a special that never shows up fails
            // only its own row and the loop goes on.
            ASSERT_TRUE(AllListed(e, behaviour, kMonsterWeaponIds)) << special.name << " fires a pattern MonsterWeaponIds does not list";
        }
        EXPECT_TRUE(seen) << special.name;
    }
}

TEST_F(MonsterBehavioursTest, DashersDashAtTheirTarget) {
    // Each lambda has a type of its own, so they are wrapped in one std::function type to share a
    // list. The wrapper also turns the different Testee pointers into EnemyChar*.
    for (auto make : {std::function<EnemyChar*()>([] { return MakeEnemy<Testee<Monster_AI_Example>>({0, 0, 0}); }),
                      std::function<EnemyChar*()>([] { return MakeEnemy<Testee<Monster_BattleMelee_DashAtk>>({0, 0, 0}); }),
                      std::function<EnemyChar*()>([] { return MakeEnemy<Testee<Monster_Battle_N_Butcher>>({0, 0, 0}); }),
                      std::function<EnemyChar*()>([] { return MakeEnemy<Testee<Monster_Battle_N_ColaOgre>>({0, 0, 0}); }),
                      std::function<EnemyChar*()>([] { return MakeEnemy<Testee<Monster_Battle_N_Yeti>>({0, 0, 0}); })}) {
        EnemyChar* e = make();
        bool dashed = false;
        // The dash is one choice among others at distance 3, so the flag is read after each ask
        // and the first dash ends the search.
        for (int i = 0; i < 300 && !dashed; ++i) {
            Ask(e, 3.0f);
            dashed = e->IsDash;
        }
        EXPECT_TRUE(dashed) << e->gameObject()->name();
    }
}

TEST_F(MonsterBehavioursTest, EveryBehaviourHasItsTemplateTaggedForTheShotsThatHitIt) {
    // Registration has to come first, as the loop looks up each behaviour's template by the path
    // built from its name.
    MonsterBehaviours::Register();
    for (std::string_view name : MonsterBehaviours::Names()) {
        const std::string path = EnemyChar::TemplateName(name);
        ASSERT_TRUE(engine::Resources::HasTemplate(path)) << name;
        // a shot's receiver takes hits only on objects tagged as characters
        engine::GameObject* made = engine::Instantiate(engine::Resources::Load<engine::Template>(path), nullptr);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_TRUE(made->CompareTag("char")) << name;
        EXPECT_NE(made->GetComponent<BulletCollider>(), nullptr) << name;
        engine::Destroy(made);
    }
    // The loop above would pass on an empty or shortened list, so the number of names is pinned as
    // well. Adding or removing a behaviour means changing this number.
    EXPECT_EQ(MonsterBehaviours::Names().size(), 39u);
}

}  // namespace
