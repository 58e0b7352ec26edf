// The battle character core: set-up order, damage and death, the attack gate and clip
// fitting, kill credit and hit points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/BaseChar.h"
#include "game/characters/CharTestSupport.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "world/Projectile.h"

namespace {

using char_test::AnimCall;
using char_test::TestChar;

// Drives single characters through set-up, damage, attack and healing and checks both their
// numbers and the animation calls they make. TestChar keeps what happens to it in lists such as
// calls, dieDelays, hited and killed, so a test acts on the character and then reads those lists.
// The lists grow over a test, so they are cleared before a step whose own calls matter. Timing
// runs on the stepped clock: nothing about attack gates or flashes changes until frames are
// stepped.
class BaseCharTest : public char_test::CharFixture {};

// At this step 16 frames are exactly 0.25 s and 32 frames exactly 0.5 s, which are the limits the
// gate test stops one frame short of and then reaches.
constexpr float kStep = 1.0f / 64.0f;  // exactly representable, so gate times compare exactly

// ---- set-up ----

class OrderChar final : public TestChar {
public:
    void InitChar() override {
        Note("InitChar");
        BaseChar::InitChar(); }
    // Only noted: the base step does not run here, unlike in the hooks that forward to BaseChar
    // after noting their name. LoadItemData, LoadDialog and UpdateData below are cut off in the
    // same way.
    void LoadInventory() override { Note("LoadInventory"); }
    void LoadCollider() override {
        Note("LoadCollider");
        BaseChar::LoadCollider(); }
    void LoadAnim() override {
        Note("LoadAnim");
        BaseChar::LoadAnim(); }
    void LoadEvent() override {
        Note("LoadEvent");
        BaseChar::LoadEvent(); }
    void LoadItemData() override { Note("LoadItemData"); }
    void LoadAnimPoint() override {
        Note("LoadAnimPoint");
        BaseChar::LoadAnimPoint(); }
    void LoadDialog() override { Note("LoadDialog"); }
    void LoadShadow() override {
        Note("LoadShadow");
        BaseChar::LoadShadow(); }
    void UpdateData() override { Note("UpdateData"); }
    void ResetChar() override {
        Note("ResetChar");
        BaseChar::ResetChar(); }
    void Init() override {
        Note("Init");
        BaseChar::Init(); }

private:
    // The name goes in before the base version runs, so a hook that calls others still stands
    // ahead of them in the list.
    void Note(const char* hook) { hooks.push_back(hook); }
};

TEST_F(BaseCharTest, SetUpRunsItsStepsInOrderAndFacesRight) {
    OrderChar* c = Make<OrderChar>("orc", 250);
    // A low value left from before, so that the 250 expected afterwards proves that set-up refills
    // the hit points.
    c->HP = 3;
    c->hooks.clear();
    c->SetByData();
    const std::vector<std::string> expected = {"Init", "InitChar", "LoadInventory", "LoadCollider", "LoadAnim",
                                               "LoadEvent", "LoadItemData", "LoadAnimPoint", "LoadDialog",
                                               "LoadShadow", "UpdateData", "ResetChar"};
    EXPECT_EQ(c->hooks, expected);
    EXPECT_EQ(c->HP, 250);
    EXPECT_EQ(c->MaxHP, 250);
    // The centre lies at half the height: 1.2 / 2 = 0.6, and the top at the full 1.2.
    EXPECT_EQ(c->LocalCenter, engine::Vector3(0, 0.6f, 0));
    EXPECT_EQ(c->LocalTop, engine::Vector3(0, 1.2f, 0));
    ASSERT_NE(c->CharCollider.get(), nullptr);
    EXPECT_FLOAT_EQ(c->CharCollider->radius(), 0.4f);
    EXPECT_FLOAT_EQ(c->CharCollider->height(), 1.2f);
    EXPECT_EQ(c->Anim, nullptr) << "without a look row there is no rig";
    EXPECT_EQ(Make()->GetCurFlip(), engine::Vector3(1, 0, 0)) << "a fresh character faces right";
    EXPECT_EQ(c->Level(), 1);
    c->SetLevel(7);
    EXPECT_EQ(c->Level(), 7);
}

TEST_F(BaseCharTest, WithoutAStatBlockTheGettersGiveTheirDefaults) {
    engine::GameObject* go = engine::GameObject::Create("bare");
    // Added without a stat block and without set-up, so each getter has to answer from its own
    // default.
    auto* c = go->AddComponent<TestChar>();
    EXPECT_FLOAT_EQ(c->GetFireRate(), 0.0f);
    EXPECT_EQ(c->GetDamage(), 0);
    EXPECT_FLOAT_EQ(c->GetRange(), 0.0f);
    EXPECT_FLOAT_EQ(c->GetReloadTime(), 1.0f);
    EXPECT_FLOAT_EQ(c->Radius(), 0.5f);
    EXPECT_FLOAT_EQ(c->Height(), 1.0f);
    EXPECT_FLOAT_EQ(c->Mobility(), 3.0f);
    EXPECT_TRUE(c->IsEnemy());
    EXPECT_FALSE(c->IsMain());
    EXPECT_EQ(c->CharID(), "");
    EXPECT_TRUE(c->ConfirmAtkDelay(false)) << "fire rate 0 always passes the gate";
    // A second pass in the same frame: with a rate of 0 the first one does not close the gate.
    EXPECT_TRUE(c->ConfirmAtkDelay(false));
    EXPECT_FALSE(c->Fire(c->MainFireData)) << "the empty pattern hands out no group";
}

// ---- damage and death ----

TEST_F(BaseCharTest, DeathComesOnceWithTheDeathClipsLength) {
    TestChar* c = Make();
    TestChar* killer = Make("killer");
    c->HP = 30;
    // 45 damage against 30 hit points stops at 0 and does not go to -15.
    EXPECT_TRUE(c->OnDamage(killer, 45, false, false));
    EXPECT_EQ(c->HP, 0);
    EXPECT_FALSE(c->IsLive());
    ASSERT_FALSE(c->calls.empty());
    // The death clip is forced onto the base track, and it has to be the last call, so nothing is
    // played over it.
    EXPECT_EQ(c->calls.back(), (AnimCall{"force", "die", c->AnimTrackBase(), 0.0f}));
    ASSERT_EQ(c->dieDelays.size(), 1u);
    // The delay before the character goes is the death clip's length, so the clip can finish.
    EXPECT_FLOAT_EQ(c->dieDelays[0], 0.8f);
    ASSERT_EQ(killer->hited.size(), 1u);
    EXPECT_EQ(killer->hited[0], c);

    c->calls.clear();
    // The false return matters to the attacker as well: the killer's hit list stays at one entry
    // and no second death is scheduled.
    EXPECT_FALSE(c->OnDamage(killer, 10, false, false)) << "a dead character takes nothing";
    EXPECT_EQ(c->HP, 0);
    EXPECT_TRUE(c->calls.empty());
    EXPECT_EQ(c->dieDelays.size(), 1u);
    EXPECT_EQ(killer->hited.size(), 1u);
}

TEST_F(BaseCharTest, AHitDuringAnAttackFlashesButPlaysNoDamageClip) {
    TestChar* c = Make();
    // Marks an attack clip as running for the next 0.25 s without starting one, which is enough to
    // hold back the damage clip.
    c->SetAtkAnimTime(0.25f);
    EXPECT_TRUE(c->OnDamage(nullptr, 5, false, false));
    EXPECT_TRUE(c->Played().empty());
    ASSERT_EQ(c->ColorLayers().count(BaseChar::kDamageColorLayer), 1u) << "the red flash runs";
    EXPECT_EQ(c->Skeleton()->color, engine::Color(1, 0, 0, 1));

    // 20 frames are 0.3125 s, past the 0.25 s of the attack and long enough for the red flash to
    // end too.
    engine::Headless::StepFrames(20, kStep);  // the attack is over
    EXPECT_TRUE(c->ColorLayers().empty());
    EXPECT_EQ(c->Skeleton()->color, engine::Color::white());
    EXPECT_TRUE(c->OnDamage(nullptr, 5, false, false));
    ASSERT_EQ(c->calls.size(), 1u);
    // Which of the two clips plays is drawn at random, so either is accepted.
    EXPECT_TRUE(c->calls[0].clip == "dmg1" || c->calls[0].clip == "dmg2");
    EXPECT_EQ(c->calls[0].track, c->AnimTrackPlay1());
    EXPECT_FLOAT_EQ(c->calls[0].value, 0.3f);
}

TEST_F(BaseCharTest, TheDamageClipIsDrawnOnlyAmongTheDefinedOnes) {
    struct Case {
        const char* title;
        std::vector<eAnimClipType> roles;
        std::vector<std::string> possible;
    };
    const Case cases[] = {
        {"both", {eAnimClipType::Dmg01, eAnimClipType::Dmg02}, {"dmg1", "dmg2"}},
        {"only the first", {eAnimClipType::Dmg01}, {"dmg1"}},
        {"only the second", {eAnimClipType::Dmg02}, {"dmg2"}},
        {"none", {}, {}},
    };
    // A fixed seed makes the draws the same on each run.
    engine::Random::InitState(7);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        // only the roles of the case
        engine::GameObject* go = engine::GameObject::Create("bare");
        auto* fresh = go->AddComponent<TestChar>();
        fresh->SetByTool(char_test::Rig());
        for (eAnimClipType role : test.roles) fresh->AddAnimClip(role, role == eAnimClipType::Dmg01 ? "dmg1" : "dmg2");
        // 40 hits of 1 cannot bring this to 0, so no death clip mixes into the clips seen.
        fresh->HP = 100000;
        std::vector<std::string> seen;
        // One hit shows only one draw, so it takes many to see that both clips come up and that a
        // missing one is never picked.
        for (int i = 0; i < 40; ++i) {
            fresh->calls.clear();
            fresh->OnDamage(nullptr, 1, false, false);
            for (const std::string& clip : fresh->Played()) {
                if (std::find(seen.begin(), seen.end(), clip) == seen.end()) seen.push_back(clip);
            }
        }
        // The clips are collected in the order they were first drawn, so they are sorted to match
        // the lists of the cases.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, test.possible);
    }
}

TEST_F(BaseCharTest, PlayStartsARolesClipOnlyWhenItsTrackIsNotPlayingIt) {
    TestChar* c = Make();
    // The rig has no such clip, so the track never comes to play it and Play has no reason to
    // leave it alone.
    c->AddAnimClip(eAnimClipType::Walk, "not_in_the_rig");
    struct Step {
        const char* title;
        eAnimClipType role;
        int track;
        bool forced;
    };
    // The steps share one character and depend on each other: each starts with the tracks as the
    // step before left them, so they cannot be reordered.
    const Step steps[] = {
        {"a first play starts the clip", eAnimClipType::Idle, 0, true},
        {"the same clip again is left playing", eAnimClipType::Idle, 0, false},
        {"another track does not play it yet", eAnimClipType::Idle, 1, true},
        {"another clip replaces it", eAnimClipType::Run, 0, true},
        {"and the first one starts again after it", eAnimClipType::Idle, 0, true},
        {"a clip the rig lacks is asked for every time", eAnimClipType::Walk, 0, true},
        {"and again", eAnimClipType::Walk, 0, true},
        {"a role without a clip plays nothing", eAnimClipType::Stun, 0, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.title);
        c->calls.clear();
        c->Play(step.role, step.track, true);
        EXPECT_EQ(c->calls.size(), step.forced ? 1u : 0u);
    }
    // Puts idle on track 0 so that StopAll has something to clear; without the clearing, the next
    // Play of idle would make no call.
    c->Play(eAnimClipType::Idle, 0, true);
    c->StopAll();
    c->calls.clear();
    c->Play(eAnimClipType::Idle, 0, true);
    EXPECT_EQ(c->Played(), std::vector<std::string>{"idle"}) << "a cleared track plays the clip again";
    c->LoadToolAnim(char_test::Rig());
    c->calls.clear();
    c->Play(eAnimClipType::Idle, 0, true);
    EXPECT_EQ(c->Played(), std::vector<std::string>{"idle"}) << "a new rig's track starts empty";
}

// ---- attack ----

TEST_F(BaseCharTest, TheAttackClipIsFittedToTheFireRate) {
    struct Case {
        const char* title;
        float fireRate;
        const char* clip;
        std::vector<AnimCall> calls;
        float animTime;  // AtkAnimTime - now
    };
    // The speed is the clip's length over the fire rate: atk lasts 0.5 s, so a rate of 0.2 gives
    // 0.5 / 0.2 = 2.5. atk_short lasts 0.1 s, fits already and gets no speed call. At a rate of 0
    // or less the clip keeps its full 0.5 s.
    const Case cases[] = {
        {"a long clip speeds up to the rate", 0.2f, "atk", {{"once", "atk", 2, 0.1f}, {"speed", "", 2, 2.5f}}, 0.2f},
        {"a short clip plays at its own speed", 0.2f, "atk_short", {{"once", "atk_short", 2, 0.1f}}, 0.1f},
        {"a rate of 0 cannot be fitted", 0.0f, "atk", {{"once", "atk", 2, 0.1f}}, 0.5f},
        {"nor can a rate below 0", -0.5f, "atk", {{"once", "atk", 2, 0.1f}}, 0.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        TestChar* c = Make();
        c->AddAnimClip(eAnimClipType::Atk_R, test.clip);
        c->fireRate = test.fireRate;
        const float played = c->PlayAtkAnim(test.fireRate, eAnimClipType::Atk_R);
        EXPECT_EQ(c->calls, test.calls);
        EXPECT_FLOAT_EQ(played, test.animTime);
        // Dividing by a rate of 0 would leave an infinite speed here, which effects would then
        // take over.
        EXPECT_TRUE(std::isfinite(c->AnimSpeed));
    }
    TestChar* c = Make();
    c->fireRate = 0.2f;
    EXPECT_FALSE(c->Atk(false)) << "the gate starts closed: the last attack was at 0";
    // Forcing skips the closed gate but not the fitting, so the 0.5 s clip is still squeezed into
    // 0.2 s.
    ASSERT_TRUE(c->Atk(true));
    EXPECT_FLOAT_EQ(c->AtkAnimTime - engine::Time::time(), 0.2f);
    EXPECT_FLOAT_EQ(c->AnimSpeed, 2.5f) << "attack effects play at the clip's speed";
    EXPECT_TRUE(c->IsAtkAnim());
}

TEST_F(BaseCharTest, TheGatePassesOncePerFireRateAndSetAtkDelayMovesIt) {
    TestChar* c = Make();
    c->fireRate = 0.25f;
    engine::Headless::StepFrames(64, kStep);  // a second in: the first attack is due
    EXPECT_TRUE(c->Atk(false));
    engine::Headless::StepFrames(8, kStep);
    EXPECT_FALSE(c->Atk(false)) << "0.125 s later";
    // A forced attack restarts the wait as well. The failing check below comes 15 frames (about
    // 0.234 s) after this one but 23 frames (about 0.359 s) after the first attack, so it would
    // pass if the wait still ran from there.
    EXPECT_TRUE(c->Atk(true)) << "forced";
    engine::Headless::StepFrames(15, kStep);
    EXPECT_FALSE(c->Atk(false)) << "one frame short of the rate";
    engine::Headless::StepFrames(1, kStep);
    EXPECT_TRUE(c->Atk(false)) << "exactly the rate later";

    // The delay counts from now and stands in for the fire rate: 31 frames later, about 0.484 s,
    // the gate is still closed although the rate is only 0.25 s.
    c->SetAtkDelay(0.5f);
    engine::Headless::StepFrames(31, kStep);
    EXPECT_FALSE(c->ConfirmAtkDelay(false));
    engine::Headless::StepFrames(1, kStep);
    EXPECT_TRUE(c->ConfirmAtkDelay(false)) << "exactly the delay later";
    c->SetAtkDelay(0.0f);
    EXPECT_TRUE(c->ConfirmAtkDelay(false)) << "a delay of 0 opens the gate now";
}

// ---- kill credit ----

class Shot final : public Projectile {
public:
    std::vector<BaseObject*> hits;
    // Records the target and does nothing more, so the shot stays alive and can be asked about its
    // hits.
    void Hit(BaseObject* hit) override { hits.push_back(hit); }
};

TEST_F(BaseCharTest, AKillIsCreditedOnlyToACharOrMainBattleCharacter) {
    struct Case {
        const char* title;
        const char* tag;     // of the shooter
        bool battleChar;     // the shooter is a battle character
        bool withOwner;
        bool credited;
    };
    // The tag and the owner are varied one at a time. Credit needs a shooter tagged char or main
    // that is a battle character and is reachable as the owner of the shot.
    const Case cases[] = {
        {"a char", "char", true, true, true},   {"the main character", "main", true, true, true},
        {"another tag", "bullet", true, true, false}, {"untagged", "Untagged", true, true, false},
        {"not a battle character", "char", false, true, false}, {"no owner", "char", true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        TestChar* victim = Make("victim", 10);
        TestChar* shooter = Make("shooter");
        shooter->gameObject()->SetTag(test.tag);
        auto* shot = engine::GameObject::Create("shot")->AddComponent<Shot>();
        if (test.withOwner) shot->SetOwner(shooter);
        if (test.battleChar) {
            // The overload for projectiles: the kill is traced from the shot to its owner, and the
            // shot's Hit is called. The other branch passes the damaging object itself, with one
            // more argument.
            victim->OnDamage(shot, 25, false);
        } else {
            // a world object that is no battle character, tagged like one
            auto* plain = engine::GameObject::Create("plain")->AddComponent<Shot>();
            plain->gameObject()->SetTag(test.tag);
            victim->OnDamage(plain, 25, false, false);
        }
        EXPECT_FALSE(victim->IsLive());
        EXPECT_EQ(shooter->killed.size(), test.credited ? 1u : 0u);
        if (test.credited) EXPECT_EQ(shooter->killed[0], victim);
        if (test.battleChar) {
            ASSERT_EQ(shot->hits.size(), 1u) << "the projectile is told it hit";
            EXPECT_EQ(shot->hits[0], victim);
        }
    }
}

TEST_F(BaseCharTest, AProjectileThatDoesNotApplyIsNotTold) {
    TestChar* victim = Make("victim", 10);
    // A victim that is already dead refuses the damage, and the projectile is told of a hit only
    // when the damage applies.
    victim->HP = 0;
    auto* shot = engine::GameObject::Create("shot")->AddComponent<Shot>();
    victim->OnDamage(shot, 5, false);
    EXPECT_TRUE(shot->hits.empty());
}

// ---- hit points ----

TEST_F(BaseCharTest, SetHPAndAddHP) {
    struct Case {
        int hp, max;
        int setMax;
        bool full;
        int hpAfter, maxAfter;
    };
    const Case cases[] = {
        {80, 100, 150, false, 130, 150},  // a raised maximum adds its rise
        {130, 150, 60, false, 60, 60},    // a lower one caps
        {40, 100, 60, false, 40, 60},     // a lower one above HP keeps HP
        {40, 100, 100, false, 40, 100},   // the same maximum keeps HP
        {40, 100, 70, true, 70, 70},      // full
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.hp << "/" << test.max << " -> " << test.setMax);
        TestChar* c = Make();
        c->HP = test.hp;
        c->MaxHP = test.max;
        // For the first case the rise is 150 - 100 = 50, so 80 becomes 130 and the character does
        // not jump to full. Only the full flag lifts HP to the new maximum, even when that maximum
        // is lower than the old one.
        c->SetHP(test.setMax, test.full);
        EXPECT_EQ(c->HP, test.hpAfter);
        EXPECT_EQ(c->MaxHP, test.maxAfter);
    }
    TestChar* c = Make();
    c->AddHP(-150);
    EXPECT_EQ(c->HP, 0);
    EXPECT_TRUE(c->calls.empty()) << "AddHP plays nothing";
    EXPECT_TRUE(c->dieDelays.empty()) << "and does not kill";
    // AddHP raises even a character at 0, which OnHeal refuses to do, and stops at the maximum of
    // 100.
    c->AddHP(500);
    EXPECT_EQ(c->HP, 100);
    EXPECT_TRUE(c->IsMaxHP());
    // A maximum of 0 would make the rate a division by zero, so it is answered with 0.
    c->MaxHP = 0;
    EXPECT_FLOAT_EQ(c->HPRate(), 0.0f);
}

TEST_F(BaseCharTest, HealingNeedsALiveCharacterAndAPositiveAmount) {
    TestChar* c = Make();
    c->HP = 50;
    c->OnHeal(0);
    EXPECT_EQ(c->HP, 50);
    c->OnHeal(80);
    EXPECT_EQ(c->HP, 100);
    // A single call after two heals: the heal of 0 played no clip either.
    ASSERT_EQ(c->calls.size(), 1u);
    EXPECT_EQ(c->calls[0], (AnimCall{"once", "eat", c->AnimTrackPlay1(), 0.3f}));
    c->HP = 0;
    c->OnHeal(10);
    EXPECT_EQ(c->HP, 0) << "the dead cannot be healed";
}

}  // namespace
