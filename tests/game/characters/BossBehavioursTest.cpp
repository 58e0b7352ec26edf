// The boss behaviours on a small fixture (virtual clock, seeded generator, the shipped weapon
// rows): each boss's health set across its thresholds between decision calls plays its phase
// moves in order, once each; the listed sequences (the lich king's four owed phases, the
// necromancer above and below half, the dragon's start and its roar, the supply and destroyer
// rotations, the wyvern's two storms, the ice witch's slides at range, the last stand's radio
// call); a boss taken again from the pool plays its phases again; and for all sixteen their
// templates, their rows and the rows of every id they name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/bosses/BossBehaviours.h"
#include "characters/bosses/BossWeaponIds.h"
#include "characters/bosses/Monster_Battle_B_Bazooka.h"
#include "characters/bosses/Monster_Battle_B_Cactus.h"
#include "characters/bosses/Monster_Battle_B_ColaOgre.h"
#include "characters/bosses/Monster_Battle_B_Destroyer.h"
#include "characters/bosses/Monster_Battle_B_General.h"
#include "characters/bosses/Monster_Battle_B_General_1.h"
#include "characters/bosses/Monster_Battle_B_HeavyG.h"
#include "characters/bosses/Monster_Battle_B_HeavyG_1.h"
#include "characters/bosses/Monster_Battle_B_Ice.h"
#include "characters/bosses/Monster_Battle_B_LichKing.h"
#include "characters/bosses/Monster_Battle_B_Mushroom.h"
#include "characters/bosses/Monster_Battle_B_Necro.h"
#include "characters/bosses/Monster_Battle_B_OrcLord.h"
#include "characters/bosses/Monster_Battle_B_RedDragon.h"
#include "characters/bosses/Monster_Battle_B_Supply.h"
#include "characters/bosses/Monster_Battle_B_Wyvern.h"
#include "core/EnumUtil.h"
#include "data/FIRE_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/FireInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/resources/Resources.h"
#include "game/characters/BehaviourTestSupport.h"
#include "world/ShotTemplates.h"

namespace {

using engine::Vector3;
using enemy_test::Testee;
using C = eAnimClipType;

// a gauge that counts what it is asked
class CountedGauge : public EnemyChar::CastGauge {
public:
    // Keeps a reference to the caller's list, so the list has to outlive the gauge. The test can
    // then read the durations even though the boss owns the gauge.
    explicit CountedGauge(std::vector<float>& plays) : plays_(plays) {}
    void Play(float duration) override { plays_.push_back(duration); }
    void Release() override {}

private:
    std::vector<float>& plays_;
};

// Swaps the base fixture's small tables for the shipped ones, so that a boss finds the real rows
// of the weapon ids it names. Its helpers set a boss's health and read the queue that the last Ask
// left behind.
class BossBehavioursTest : public enemy_test::BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        // The small tables have to go first, so that the shipped ones loaded below are the ones in
        // force.
        tables.reset();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        shipped = std::make_unique<data_test::ShippedTables>();
    }
    void TearDown() override {
        shipped.reset();
        BehaviourFixture::TearDown();
    }

    // a boss on the test rig with its own main gun
    template <typename T>
    static T* Boss(const char* mainWeapon) {
        // Testee wraps the boss class for the test rig. The weapon is set afterwards because
        // MainFireData, which the tests call main, is filled from it.
        T* boss = MakeEnemy<Testee<T>>({0, 0, 0});
        boss->SetWeapon(mainWeapon, true);
        return boss;
    }
    // Multiplies before dividing, since percent / 100 in whole numbers would be 0 for anything
    // below 100. With 250 points, 33 % gives 8250 / 100 = 82, rounded down.
    static void Health(EnemyChar* e, int percent) { e->HP = e->MaxHP * percent / 100; }
    // the events of the first step of the clip with the pattern
    static std::size_t Events(EnemyChar* e, C clip, const std::string& pattern) {
        const PlayFireData* step = Step(e, clip, {pattern});
        // Gives 0 both for a missing step and for a step without event times, so an expected count
        // above 0 also proves that the step was queued.
        return step && step->EventTimes ? step->EventTimes->size() : 0u;
    }
    static int Count(const EnemyChar* e, C clip) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const PlayFireData& step : e->PlayFireDatas) n += step.ClipType == clip;
        return n;
    }

    std::unique_ptr<data_test::ShippedTables> shipped;
};

// ---- every boss over its thresholds: each phase move comes on the call after its health is
// reached, in the order of the boss's list, and not again at the same health ----

struct Phase {
    int health;
    C clip;
    // Alternatives: a step firing one of these is enough, since some bosses draw between two
    // summons.
    std::vector<std::string> patterns;
    // False for a move that may come again at the same health; the repeat check is then skipped.
    bool once = true;
};

struct PhaseCase {
    const char* name;
    // A function and not a boss, so each boss is made only when its case is reached.
    std::function<EnemyChar*()> make;
    float d;
    std::vector<Phase> phases;
};

TEST_F(BossBehavioursTest, EveryBossPlaysItsPhaseMovesInOrderOnceEach) {
    // The null pointer only carries the boss type into the generic lambda and is never followed.
    // What comes back is a maker that builds that boss with the given weapon.
    auto make = [](auto* tag, const char* weapon) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return [weapon] { return static_cast<EnemyChar*>(Boss<T>(weapon)); };
    };
// Pastes the short name onto the class prefix: B(Ice, "M21005") makes a Monster_Battle_B_Ice.
#define B(T, W) make(static_cast<Monster_Battle_B_##T*>(nullptr), W)
    // The phases of a boss stand in falling order of health, because one boss goes through all of
    // them and a threshold passed too early would be owed at the wrong call.
    const std::vector<PhaseCase> cases{
        {"Bazooka", B(Bazooka, "M21009"), 5.0f, {{30, C::Atk_2, {"M21009C"}}}},
        {"General", B(General, "M21002"), 5.0f, {{30, C::Atk, {"M21002A"}}}},
        {"General_1", B(General_1, "M21010"), 5.0f,
         {{66, C::Radio, {"M21002C", "M21002D"}}, {33, C::Atk_R, {"M21002A-R"}}}},
        {"HeavyG", B(HeavyG, "M20001"), 5.0f, {{35, C::Atk, {"M20001A"}, false}}},
        {"HeavyG_1", B(HeavyG_1, "M21001"), 5.0f, {{35, C::Reload, {"NONE"}}}},
        {"Ice", B(Ice, "M21005"), 5.0f, {{33, C::Atk_3, {"main"}, false}}},
        {"LichKing", B(LichKing, "M20006"), 5.0f,
         {{100, C::Atk_1, {"M20006D", "M20006E"}}, {75, C::Atk_2, {"M20006B"}},
          {50, C::Atk_1, {"M20006D", "M20006E"}}, {25, C::Atk_2, {"M20006B"}}}},
        {"Necro", B(Necro, "M20005"), 5.0f,
         {{100, C::Atk_1, {"M20005E", "M20005F"}}, {75, C::Atk_2, {"M20005B"}},
          {50, C::Atk_1, {"M20005E", "M20005F"}}, {25, C::Atk_2, {"M20005B"}}}},
        {"RedDragon", B(RedDragon, "M20007"), 5.0f,
         {{100, C::Atk_5, {"M20007E"}}, {75, C::Atk_5, {"M20007H"}}, {50, C::Victory, {"M20007G"}},
          {25, C::Atk_5, {"M20007H"}}}},
        {"Wyvern", B(Wyvern, "M20004"), 5.0f,
         {{100, C::Atk_2, {"M20004H"}}, {50, C::Victory, {"M20004E"}}, {15, C::Victory, {"M20004E"}}}},
    };
#undef B
    for (const PhaseCase& c : cases) {
        EnemyChar* e = c.make();
        for (const Phase& phase : c.phases) {
            // Health is set first, since the boss decides from it inside Ask. Ask also empties the
            // queue, so the check below sees only what this call added.
            Health(e, phase.health);
            Ask(e, c.d);
            EXPECT_TRUE(HasStep(e, phase.clip, phase.patterns)) << c.name << " at " << phase.health << " %";
            // Guards the id list as well: a step firing a pattern that kBossWeaponIds does not
            // name for this behaviour fails here.
            EXPECT_TRUE(AllListed(e, std::string("Battle_B_") + c.name, kBossWeaponIds)) << c.name;
            if (!phase.once) continue;
            // Several more calls at the same health, because a boss with a rotation might
            // otherwise bring the move back only a few calls later.
            for (int again = 0; again < 6; ++again) {
                Ask(e, c.d);
                EXPECT_FALSE(HasStep(e, phase.clip, phase.patterns))
                    << c.name << " plays its " << phase.health << " % move again";
                EXPECT_TRUE(AllListed(e, std::string("Battle_B_") + c.name, kBossWeaponIds)) << c.name;
            }
        }
    }
}

TEST_F(BossBehavioursTest, TheLichKingPlaysTheFourPhasesItOwesOnConsecutiveCalls) {
    auto* lich = Boss<Monster_Battle_B_LichKing>("M20006");
    Health(lich, 20);
    // 20 % lies under all four marks (100, 75, 50 and 25) before the first call, so all four
    // phases are owed at once. They come one a call, from the highest mark down, and none is
    // dropped.
    const std::vector<std::pair<C, std::vector<std::string>>> owed{{C::Atk_1, {"M20006D", "M20006E"}},
                                                                   {C::Atk_2, {"M20006B"}},
                                                                   {C::Atk_1, {"M20006D", "M20006E"}},
                                                                   {C::Atk_2, {"M20006B"}}};
    for (const auto& [clip, patterns] : owed) {
        Ask(lich, 5.0f);
        EXPECT_TRUE(HasStep(lich, clip, patterns));
    }
    // The queue still holds the fourth call's steps here, so this counts the events of the last
    // barrage.
    EXPECT_EQ(Events(lich, C::Atk_2, "M20006B"), 3u);
    Ask(lich, 5.0f);
    EXPECT_EQ(Clips(lich), (std::vector{C::None, C::Atk, C::None, C::Atk, C::None, C::Atk}))
        << "then its triple shot";
    Ask(lich, 5.0f);
    EXPECT_TRUE(HasStep(lich, C::Atk_4, {"M20006C"}) || HasStep(lich, C::Atk_3, {"M20005A"}));
    // a walking lich is left alone, and far away it approaches
    lich->PlayFireDatas.clear();
    lich->IsMoving = true;
    // Called directly, since Ask would set IsMoving back to false before the boss saw it.
    lich->UpdateBattle(5.0f, lich->TargetPos, lich->TargetDir);
    EXPECT_TRUE(lich->PlayFireDatas.empty());
}

TEST_F(BossBehavioursTest, TheLichKingsStormsNeverComeThreeTimesInARow) {
    auto* lich = Boss<Monster_Battle_B_LichKing>("M20006");
    // With both counts at 2 no phase is left to play, since the boss has two summons and two
    // barrages. The calls then only alternate between the triple shot and a storm.
    lich->Summon_Count = 2;
    lich->SpFire_Count = 2;
    std::vector<C> storms;
    for (int i = 0; i < 60; ++i) {
        Ask(lich, 5.0f);
        if (HasStep(lich, C::Atk_4, {"M20006C"})) storms.push_back(C::Atk_4);
        if (HasStep(lich, C::Atk_3, {"M20005A"})) storms.push_back(C::Atk_3);
    }
    // 60 calls with a storm on every other one make about 30. The check also keeps the loop below
    // from passing on an almost empty list.
    ASSERT_GE(storms.size(), 20u) << "every other call a storm";
    // Starts at 2 because each storm is compared with the two before it; two alike in a row are
    // allowed.
    for (std::size_t i = 2; i < storms.size(); ++i) {
        EXPECT_FALSE(storms[i] == storms[i - 1] && storms[i] == storms[i - 2]) << "at " << i;
    }
}

TEST_F(BossBehavioursTest, TheNecromancersShotsDarkenBelowHalfItsHealth) {
    auto* necro = Boss<Monster_Battle_B_Necro>("M20005");
    // 60 % is past the 100 and 75 % marks but not the 50 % one, so exactly one summon and one
    // barrage are owed before the normal rotation starts.
    Health(necro, 60);
    Ask(necro, 5.0f);
    EXPECT_TRUE(HasStep(necro, C::Atk_1, {"M20005E", "M20005F"}));
    Ask(necro, 5.0f);
    EXPECT_EQ(Events(necro, C::Atk_2, "M20005B"), 22u) << "the barrage it owes from 75 %";
    for (int i = 0; i < 2; ++i) {
        Ask(necro, 5.0f);
        EXPECT_TRUE(HasStep(necro, C::Atk, {"M20005"})) << "its green bolt";
        // The main gun is M20005 too, but the bolt fires the pattern looked up by that id and not
        // MainFireData. The two count as different steps, which is how the change below half
        // health can be seen.
        EXPECT_NE(Step(necro, C::Atk, {"M20005"}), Step(necro, C::Atk, {"main"}));
    }
    Ask(necro, 5.0f);
    EXPECT_EQ(Events(necro, C::Atk_3, "M20005A"), 11u);

    // Crossing 50 % does two things: it owes the next summon, and it switches the rotation to the
    // main pattern and from the 11-event clip to the 18-event one.
    Health(necro, 40);
    Ask(necro, 5.0f);
    EXPECT_TRUE(HasStep(necro, C::Atk_1, {"M20005E", "M20005F"})) << "below half it raises the dead again";
    for (int i = 0; i < 2; ++i) {
        Ask(necro, 5.0f);
        EXPECT_TRUE(HasStep(necro, C::Atk, {"main"}));
    }
    Ask(necro, 5.0f);
    EXPECT_EQ(Events(necro, C::Atk_4, "M20005C"), 18u);
    EXPECT_FALSE(HasStep(necro, C::Atk_3, {"M20005A"}));
}

TEST_F(BossBehavioursTest, TheRedDragonNeverMovesOpensWithItsRainAndRoarsBelowHalf) {
    auto* dragon = Boss<Monster_Battle_B_RedDragon>("M20007");
    dragon->IsMoving = true;  // asked at any time: it has no guard
    // Asked directly with a distance of 30, to keep the IsMoving set above, which Ask would clear.
    dragon->UpdateBattle(30.0f, {30, 0, 0}, {1, 0, 0});
    EXPECT_EQ(Clips(dragon), (std::vector{C::Atk_5, C::None})) << "its start action, even far away";
    EXPECT_TRUE(HasStep(dragon, C::Atk_5, {"M20007E"}));
    // 45 % passes the 75 and the 50 % mark in one step. The storm of the lower mark goes first and
    // the sweep of the higher one waits for the next call, the other way round from the lich king,
    // who pays the oldest first.
    Health(dragon, 45);
    Ask(dragon, 3.0f);
    ASSERT_EQ(Clips(dragon), (std::vector{C::Victory, C::None}));
    EXPECT_EQ(Events(dragon, C::Victory, "M20007G"), 5u);
    // The wait is the pause step queued after the roar, so the next decision comes only when it
    // has run out.
    EXPECT_FLOAT_EQ(dragon->PlayFireDatas.back().AnimTime, 15.5f) << "it waits out its meteor storm";
    Ask(dragon, 3.0f);
    EXPECT_EQ(Events(dragon, C::Atk_5, "M20007H"), 24u) << "then the sweep it owes from 75 %";
    // The health stays at 45 %, above the last mark at 25 %, so neither phase move may come back
    // in these calls.
    for (int i = 0; i < 40; ++i) {
        Ask(dragon, 3.0f);
        EXPECT_FALSE(HasStep(dragon, C::Atk_5, {"M20007H"}) || HasStep(dragon, C::Victory, {"M20007G"}));
        EXPECT_FALSE(HasStep(dragon, C::Atk_1, {"M20007A"}) || HasStep(dragon, C::Atk_2, {"M20007B"}))
            << "below half it bites no more";
        EXPECT_EQ(dragon->MovePos, Vector3::zero()) << "it never moves";
        EXPECT_FALSE(dragon->MoveWait);
    }
}

TEST_F(BossBehavioursTest, TheSupplyBossAndTheDestroyerKeepTheirRotations) {
    auto* supply = Boss<Monster_Battle_B_Supply>("M21004");
    // Names the last call's action by its steps: three or one Atk_1 for the bombs, and for the
    // volleys two full rounds of the main pattern with one reload. A queue that fits none gives a
    // question mark, so the comparison below shows at which call it went wrong.
    auto kind = [&] {
        if (Count(supply, C::Atk_1) == 3 && HasStep(supply, C::Atk_1, {"M21004B"})) return std::string("3 bombs");
        if (Count(supply, C::Atk_1) == 1 && HasStep(supply, C::Atk_1, {"M21004A"})) return std::string("1 bomb");
        if (Count(supply, C::Atk) == 2 * supply->MainFireData.Count() && Count(supply, C::Reload) == 1) {
            return std::string("volleys");
        }
        return std::string("?");
    };
    std::vector<std::string> seen;
    for (int i = 0; i < 9; ++i) {
        Ask(supply, 5.0f);
        seen.push_back(kind());
    }
    // Only the first bombs come after a single round of volleys; from then on three rounds lie
    // between two bomb calls, which switch between three bombs and one.
    EXPECT_EQ(seen, (std::vector<std::string>{"volleys", "3 bombs", "volleys", "volleys", "volleys", "1 bomb",
                                              "volleys", "volleys", "volleys"}));
    supply->TestMode = true;
    Ask(supply, 5.0f);
    EXPECT_TRUE(supply->PlayFireDatas.empty()) << "in test mode it does nothing";
    EXPECT_EQ(supply->MovePos, Vector3::zero());

    auto* destroyer = Boss<Monster_Battle_B_Destroyer>("M21008");
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) {
        Ask(destroyer, 5.0f);
        order.push_back(HasStep(destroyer, C::Throw, {"M21008B"}) ? "throw"
                        : HasStep(destroyer, C::Atk, {"M21008A"}) ? "guns"
                                                                  : "?");
    }
    // The first throw comes after one round of guns and the next after two, so the rotation starts
    // partway in.
    EXPECT_EQ(order, (std::vector<std::string>{"guns", "throw", "guns", "guns", "throw"}));
}

TEST_F(BossBehavioursTest, TheWyvernCallsItsStormTwiceAtTenPercent) {
    auto* played = Boss<Monster_Battle_B_Wyvern>("M20004");
    Ask(played, 5.0f);  // its dive
    // Under the 50 % mark but above 15 %, so only the first storm is owed and the second has to
    // wait for the drop to 10 %.
    Health(played, 40);
    Ask(played, 5.0f);
    EXPECT_TRUE(HasStep(played, C::Victory, {"M20004E"}));
    EXPECT_FLOAT_EQ(played->MoveDelay, 9.0f) << "it stands while the lightning falls";
    Health(played, 10);
    Ask(played, 5.0f);
    EXPECT_TRUE(HasStep(played, C::Victory, {"M20004E"})) << "the second storm at 10 %";
    Ask(played, 5.0f);
    EXPECT_FALSE(HasStep(played, C::Victory, {"M20004E"}));
    // With both storms spent the boss is back to its normal attacks, now with the pattern used
    // below half health.
    EXPECT_TRUE(HasStep(played, C::Atk, {"M20004D"})) << "below half its stings change";

    auto* fresh = Boss<Monster_Battle_B_Wyvern>("M20004");
    // A boss brought to 10 % before its first call owes the dive and both storms. They take three
    // calls, the dive first, and neither storm is lost for having been passed at once.
    Health(fresh, 10);
    // Set before a direct call, so the boss is asked while it still counts as moving; the dive has
    // to come all the same.
    fresh->IsMoving = true;
    fresh->UpdateBattle(5.0f, {5, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(HasStep(fresh, C::Atk_2, {"M20004H"})) << "the dive comes first, before the guard";
    for (int i = 0; i < 2; ++i) {
        Ask(fresh, 5.0f);
        EXPECT_TRUE(HasStep(fresh, C::Victory, {"M20004E"})) << "call " << i;
    }
    // Counts the storms played, and having reached 2 it rules out a third.
    EXPECT_EQ(fresh->Fire4_Count, 2);
}

TEST_F(BossBehavioursTest, TheIceWitchSlidesTenTimesAtThirtyPercentEvenFarAway) {
    auto* ice = Boss<Monster_Battle_B_Ice>("M21005");
    // Just under the 33 % mark that starts the slides.
    Health(ice, 30);
    Ask(ice, 12.0f);
    ASSERT_EQ(Count(ice, C::Atk_3), 10);
    // The whole queue is slides, so no pause or shot stands between them.
    EXPECT_EQ(ice->PlayFireDatas.size(), 10u);
    for (const PlayFireData& slide : ice->PlayFireDatas) {
        ASSERT_TRUE(slide.MoveCurve.has_value());
        // 57.29578 turns radians into degrees. The slides go either 70 degrees up or 75 degrees
        // down; adding 75 below tests for the angle of -75.
        const float angle = std::atan2(slide.MoveDir.y, slide.MoveDir.x) * 57.29578f;
        EXPECT_TRUE(std::abs(angle - 70.0f) < 0.1f || std::abs(angle + 75.0f) < 0.1f) << angle;
    }
    Ask(ice, 12.0f);
    EXPECT_TRUE(ice->PlayFireDatas.empty()) << "far away it walks again";
    EXPECT_GT(Length(ice), 0.0f);
}

TEST_F(BossBehavioursTest, TheLastStandRadiosForHelpAtSixtyPercentThenCallsThePlane) {
    std::vector<float> gauge;
    int planes = 0;
    // Both hooks are in place before the boss is made, because its CastingDialog is expected as
    // soon as it exists. They write into the local variables above, so no real gauge or plane is
    // created.
    EnemyChar::GetHooks().CreateCastGauge = [&gauge](EnemyChar&) { return std::make_unique<CountedGauge>(gauge); };
    EnemyChar::GetHooks().SpawnCargoOrc = [&planes](int) { ++planes; };
    auto* krug = Boss<Monster_Battle_B_General_1>("M21010");
    ASSERT_NE(krug->CastingDialog, nullptr);
    Health(krug, 60);
    Ask(krug, 5.0f);
    // The stand of 2.15 s covers the 1.9 s of the gauge and the radio event at the same 1.9 s, so
    // the boss does not walk off before its call is through.
    EXPECT_FLOAT_EQ(krug->MoveDelay, 2.15f) << "it stands while it calls";
    EXPECT_NEAR(Length(krug), 0.0f, 1e-4f);
    EXPECT_EQ(gauge, std::vector<float>{1.9f});
    const PlayFireData* call = Step(krug, C::Radio, {"M21002C", "M21002D"});
    ASSERT_NE(call, nullptr);
    EXPECT_FLOAT_EQ((*call->EventTimes)[0], 1.9f);
    Ask(krug, 5.0f);
    EXPECT_EQ(planes, 1) << "the next call starts the cargo plane";
    // The plane takes up this whole call: nothing is queued, and the boss only gets an order to
    // move.
    EXPECT_TRUE(krug->PlayFireDatas.empty());
    EXPECT_GE(Length(krug), 3.0f - 1e-3f) << "and steps aside";
    Ask(krug, 5.0f);
    EXPECT_FALSE(HasStep(krug, C::Radio, {"M21002C", "M21002D"})) << "one call in a life";
    EXPECT_EQ(planes, 1);
    // Under the 33 % mark, which brings the long two-gun burst: 25 shots from each gun with 3
    // reloads among them.
    Health(krug, 30);
    Ask(krug, 5.0f);
    EXPECT_EQ(Count(krug, C::Reload), 3);
    EXPECT_EQ(Count(krug, C::Atk), 25) << "25 pairs from both guns";
    EXPECT_EQ(Count(krug, C::Atk_R), 25);
    EXPECT_TRUE(HasStep(krug, C::Atk_R, {"M21002A-R"}));
}

TEST_F(BossBehavioursTest, TheBossesWithoutHealthPhasesKeepTheirRotations) {
    // the orc lord: charges and stomps in turn; below half its waves burn every other time
    auto* orc = Boss<Monster_Battle_B_OrcLord>("M20003");
    std::vector<std::string> waves;
    // Four calls at full health and six at 45 % give ten turns, of which five are stomps: two
    // before the drop and three after it.
    for (int health : {100, 100, 100, 100, 45, 45, 45, 45, 45, 45}) {
        Health(orc, health);
        Ask(orc, 5.0f);
        // Five landings mark a stomp turn; any other queue has to be the two axes and the charge.
        if (Count(orc, C::Fall_End) == 5) {
            waves.push_back(HasStep(orc, C::Atk_1, {"M20003C"})   ? "fire"
                            : HasStep(orc, C::Atk_1, {"M20003B"}) ? "wave"
                                                                  : "?");
        } else {
            EXPECT_EQ(Count(orc, C::Atk), 2) << "two axes, then the charge";
            EXPECT_TRUE(HasStep(orc, C::Atk_2, {"M20003A"}));
        }
    }
    // The first two waves fall at full health and are plain. Below half the first one burns and
    // then they alternate, so the third and the fifth are fire.
    EXPECT_EQ(waves, (std::vector<std::string>{"wave", "wave", "fire", "wave", "fire"}));
    EXPECT_EQ(orc->DieWeaponID(), "M20003E");

    // the mushroom king: three puffs or rolls, then its spore storm
    auto* mushroom = Boss<Monster_Battle_B_Mushroom>("M21007");
    std::vector<bool> storms;
    for (int i = 0; i < 8; ++i) {
        Ask(mushroom, 2.0f);
        storms.push_back(HasStep(mushroom, C::Atk_3, {"M21007A"}));
    }
    // Every fourth call is the storm, and the second round shows that the count starts over after
    // it.
    EXPECT_EQ(storms, (std::vector<bool>{false, false, false, true, false, false, false, true}));

    // Big Fizz: two plain blows at least, a special by the third, never two specials in a row
    auto* ogre = Boss<Monster_Battle_B_ColaOgre>("M21006");
    int plainRun = 0;
    bool lastSpecial = false;
    for (int i = 0; i < 40; ++i) {
        Ask(ogre, 2.0f);
        const bool special = HasStep(ogre, C::Atk_1, {"M21006A"}) || HasStep(ogre, C::Atk_2, {"M21006B"});
        EXPECT_TRUE(special || HasStep(ogre, C::Atk, {"main"}));
        EXPECT_FALSE(special && lastSpecial) << "call " << i;
        // Counts the plain blows since the last special. Three in a row are accepted and a fourth
        // fails.
        plainRun = special ? 0 : plainRun + 1;
        EXPECT_LE(plainRun, 3) << "call " << i;
        // Calls count from 0, so the first special may come at the third call at the earliest.
        if (special) EXPECT_GE(i, 2) << "not before its second blow";
        lastSpecial = special;
    }

    // King Saguaro: two spine shots before any storm or spread
    auto* cactus = Boss<Monster_Battle_B_Cactus>("M21003");
    for (int i = 0; i < 2; ++i) {
        Ask(cactus, 5.0f);
        EXPECT_TRUE(HasStep(cactus, C::Atk, {"main"}));
    }
    bool special = false;
    // Stops at the first special, so the counter checked below is read right after it. The limit
    // of 30 keeps the loop from running on if none ever comes.
    for (int i = 0; i < 30 && !special; ++i) {
        Ask(cactus, 5.0f);
        special = HasStep(cactus, C::Atk_1, {"M21003A"}) || HasStep(cactus, C::Atk_2, {"M21003B"});
    }
    EXPECT_TRUE(special);
    // A special sets the count of plain shots back to 0, so the wait for the next one begins
    // again.
    EXPECT_EQ(cactus->BaseFire_Count, 0);

    // Grom unchained: two volleys or charges, then its grenades, one step a grenade
    auto* grom = Boss<Monster_Battle_B_HeavyG_1>("M21001");
    for (int i = 0; i < 2; ++i) {
        Ask(grom, 5.0f);
        EXPECT_FALSE(HasStep(grom, C::Atk_2, {"M21001B"}));
    }
    Ask(grom, 5.0f);
    EXPECT_EQ(Count(grom, C::Atk_2), grom->Pattern("M21001B")->Count());
    // Without this the comparison above would also hold for an empty pattern, as 0 equals 0.
    EXPECT_GT(Count(grom, C::Atk_2), 0);
}

TEST_F(BossBehavioursTest, ABossTakenAgainFromThePoolPlaysItsPhasesAgain) {
    auto* lich = Boss<Monster_Battle_B_LichKing>("M20006");
    Health(lich, 20);
    // Four calls at 20 % use up all four phases, so the summon expected after the reset cannot be
    // one still owed.
    for (int i = 0; i < 4; ++i) Ask(lich, 5.0f);
    auto* dragon = Boss<Monster_Battle_B_RedDragon>("M20007");
    Ask(dragon, 5.0f);
    auto* destroyer = Boss<Monster_Battle_B_Destroyer>("M21008");
    Ask(destroyer, 5.0f);

    // ResetChar has to clear the phase and rotation counters along with the rest; anything left
    // over would make the boss skip moves in its next life.
    for (EnemyChar* boss : std::initializer_list<EnemyChar*>{lich, dragon, destroyer}) boss->ResetChar();
    // At full health only the first mark is reached, so the summon has to be the first one.
    Health(lich, 100);
    Ask(lich, 5.0f);
    EXPECT_TRUE(HasStep(lich, C::Atk_1, {"M20006D", "M20006E"})) << "its first summon again";
    Ask(dragon, 5.0f);
    EXPECT_TRUE(HasStep(dragon, C::Atk_5, {"M20007E"})) << "its start action again";
    Ask(destroyer, 5.0f);
    EXPECT_TRUE(HasStep(destroyer, C::Atk, {"M21008A"})) << "its rotation from the start";
    Ask(destroyer, 5.0f);
    // The second call matters too: a rotation that went on from its old place would give guns
    // here, as guns come twice in a row after the first throw.
    EXPECT_TRUE(HasStep(destroyer, C::Throw, {"M21008B"}));
}

TEST_F(BossBehavioursTest, TestModePlaysEachDemonstrationAtAnyDistance) {
    auto* cactus = Boss<Monster_Battle_B_Cactus>("M21003");
    cactus->TestMode = true;
    auto* necro = Boss<Monster_Battle_B_Necro>("M20005");
    necro->TestMode = true;
    // Once close by and once far off, where the normal behaviour would walk up to the player
    // first.
    for (float d : {1.0f, 30.0f}) {
        cactus->IsMoving = true;
        Ask(cactus, d);
        // Its three attacks in one queue, each followed by a pause step.
        EXPECT_EQ(Clips(cactus), (std::vector{C::Atk, C::None, C::Atk_1, C::None, C::Atk_2, C::None}));
        EXPECT_EQ(Events(cactus, C::Atk_1, "M21003A"), 8u);
        Ask(necro, d);
        EXPECT_TRUE(HasStep(necro, C::Atk_1, {"M20005E"}) && HasStep(necro, C::Atk_1, {"M20005F"}));
    }
}

// ---- all sixteen: their templates, their shipped rows and every id they name ----

struct Row {
    const char* behaviour;
    const char* monster;
};

TEST_F(BossBehavioursTest, EveryBossIsRegisteredWithItsRowAndEveryIdItNamesResolves) {
    // In the same order as the registered names and the id lists, since all three are compared
    // index by index. A new boss needs its entry at the same place in each.
    const std::vector<Row> rows{
        {"Battle_B_Bazooka", "21009"},  {"Battle_B_Cactus", "21003"},   {"Battle_B_ColaOgre", "21006"},
        {"Battle_B_Destroyer", "21008"}, {"Battle_B_General", "21002"}, {"Battle_B_General_1", "21010"},
        {"Battle_B_HeavyG", "20001"},   {"Battle_B_HeavyG_1", "21001"}, {"Battle_B_LichKing", "20006"},
        {"Battle_B_OrcLord", "20003"},  {"Battle_B_Mushroom", "21007"}, {"Battle_B_Necro", "20005"},
        {"Battle_B_Supply", "21004"},   {"Battle_B_Ice", "21005"},      {"Battle_B_RedDragon", "20007"},
        {"Battle_B_Wyvern", "20004"}};
    BossBehaviours::Register();
    // The sizes are asserted first, so that the loop cannot read past the end of a shorter list.
    ASSERT_EQ(BossBehaviours::Names().size(), rows.size());
    ASSERT_EQ(kBossWeaponIds.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(BossBehaviours::Names()[i], row.behaviour);
        EXPECT_EQ(kBossWeaponIds[i].Behaviour, row.behaviour);
        EXPECT_TRUE(engine::Resources::HasTemplate(EnemyChar::TemplateName(row.behaviour))) << row.behaviour;
        const MonsterInfo* monster = MONSTER_INFO::Get(row.monster);
        ASSERT_NE(monster, nullptr) << row.monster;
        // Ties the shipped monster row to the behaviour: the name of its enum value has to be the
        // very string the behaviour is registered under.
        EXPECT_EQ(EnumName(monster->MonterAI), row.behaviour) << row.monster;
        EXPECT_EQ(monster->MonsterType, eMonsterType::Boss) << row.monster;
        for (std::string_view id : kBossWeaponIds[i].Ids) {
            const WeaponInfo* weapon = WEAPON_INFO::Get(id);
            ASSERT_NE(weapon, nullptr) << row.behaviour << " names " << id;
            // Follows the id the way a shot does, from the weapon row to its fire id and from
            // there to the rows of the pattern. A break at either place would leave the boss
            // attacking without a shot.
            const auto& pattern = FIRE_INFO::Get(weapon->FireID());
            EXPECT_FALSE(pattern.empty()) << id << " fires nothing";
            for (const FireInfo* shot : pattern) {
                // A row either summons a monster or fires a projectile, so only the lookup that
                // fits its kind is made and has to succeed.
                const bool summons = !shot->MonsterID().empty();
                const ProjectileInfo* projectile = summons ? nullptr : FIRE_INFO::GetProjectile(shot);
                EXPECT_TRUE(summons ? MONSTER_INFO::Get(shot->MonsterID()) != nullptr : projectile != nullptr)
                    << id << " row " << shot->Index;
                // Skips the rows that summon, and also a projectile that was not found, which has
                // already been reported above and would be read through a null pointer below.
                if (!projectile) continue;
                // the projectile's picture has its pooled visual, or the shot flies unseen
                std::string visual = projectile->Image();
                // The picture name is put in capitals before it is looked for among the names of
                // the pooled visuals, so the case used in the data row does not matter.
                std::transform(visual.begin(), visual.end(), visual.begin(), ::toupper);
                const auto names = ShotVisualNames();
                EXPECT_NE(std::find(names.begin(), names.end(), visual), names.end()) << id << ": " << visual;
            }
        }
    }
}

}  // namespace
