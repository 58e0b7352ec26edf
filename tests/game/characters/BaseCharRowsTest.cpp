// A battle character set up from its rows on a shipped rig: the clip and slot tables, the
// aim pivot and named points, and the shots of its weapon's pattern.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/BaseChar.h"
#include "characters/CharHooks.h"
#include "data/CHAR_SUB_INFO.h"
#include "data/records/CharAnimInfo.h"
#include "data/records/CharSlotInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/FireInfo.h"
#include "data/records/ItemSubInfo.h"
#include "data/records/ShellInfo.h"
#include "data/records/SpineInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "game/characters/CharTestSupport.h"
#include "game/data/DataTestSupport.h"

namespace {

using char_test::TestChar;
using data_test::Lines;
using data_test::Row;
using engine::Vector3;

// Builds battle characters from small hand-written tables on a shipped rig and checks what those
// rows turn into. SetUp loads the tables and puts recording functions into CharHooks, so a shot or
// a shell ends up in the fixture's vectors and can be compared afterwards. FromRows then makes a
// character by looking up its look row, so the tables have to be in place before it is called. The
// tests read clips, slots and points straight after set-up, or step frames first where a clip
// event or an aim turn needs time. The recorded shots pile up over a test until it clears them.
struct Launch {
    Vector3 start;
    float height = 0.0f;
    eFireBone bone = eFireBone::None;
};

class BaseCharRowsTest : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        // The tables hold on purpose two Idle rows, two Gun slot rows, an empty Die01 clip and an
        // empty second gun path, since the tests check how each of these is resolved. Pattern F1
        // has four rows in two groups: rows 1 and 2 carry group 1, rows 3 and 4 group 2.
        tables = std::make_unique<data_test::ScopedTables>(data_test::Tables(
            data_test::TableFromRows<CharSubInfoTable>(Lines({
                "gob|EnemyChar|SET||SLOTS|SP_T|default||Gun",
                "foldered|EnemyChar|SET|Anim/Goblin|SLOTS|SP_T|default||Gun",
                "bare|EnemyChar|NONE||NONE|SP_NONE|default||Gun",
            })),
            data_test::TableFromRows<CharAnimInfoTable>(Lines({
                "1|SET|Idle|idle", "2|SET|Run|run", "3|SET|Idle|walk", "4|SET|Atk|atk", "5|SET|Die01|",
            })),
            data_test::TableFromRows<CharSlotInfoTable>(Lines({
                "1|SLOTS|Gun|slot_a|gun_a", "2|SLOTS|Mag|slot_mag|mag", "3|SLOTS|Gun|slot_b|gun_b",
            })),
            // gun 1 on the gun bone, gun 2 with no bone path
            data_test::TableFromRows<SpineInfoTable>(Lines({
                "SP_T|Goblin_SkeletonData|SC_Monster_Goblin|0.66|(0, 0, 0)|0.5|(0, 0, 0)|bone_aim|bone_root/bone_gun|"
                "(0.4, 0.05, 0)||(0.2, 0.3, 0)",
            })),
            data_test::TableFromRows<WeaponInfoTable>(Lines({
                Row(42, {{0, "W1"}, {1, "AR"}, {3, "S_SHOT"}, {14, "7"}, {15, "0.25"}, {21, "10"}, {28, "F1"}}),
            })),
            data_test::TableFromRows<FireInfoTable>(Lines({
                Row(12, {{0, "1"}, {1, "F1"}, {2, "1"}, {4, "BoneGun1"}}),
                Row(12, {{0, "2"}, {1, "F1"}, {2, "1"}, {4, "Center"}}),
                Row(12, {{0, "3"}, {1, "F1"}, {2, "2"}, {4, "BoneGun2"}}),
                Row(12, {{0, "4"}, {1, "F1"}, {2, "2"}, {4, "Target"}}),
            })),
            data_test::TableFromRows<ShellInfoTable>(Lines({"S_SHOT|ShootBounce|shell_a|S_SHELL|1|0"})),
            data_test::TableFromRows<ItemSubInfoTable>(Lines({"H1|Helmet", "H2|Helmet", "G1|Gun"}))));
        // Stands in for the real shot and keeps its start, height, bone and damage. It appends, so
        // a test that fires several groups has to clear launches between them to index from 0
        // again.
        CharHooks::Get().Fire = [this](BaseChar&, const Vector3& start, const Vector3&, int damage, float,
                                       const WeaponInfo* weapon, const FireInfo& fire, BaseObject*, float height) {
            launches.push_back({start, height, fire.FireBone});
            damages.push_back(damage);
            EXPECT_NE(weapon, nullptr);
        };
        // Keeps only the point of the shell. The id checked here is the one the weapon row W1
        // names, so it shows the shell row was reached through the weapon.
        CharHooks::Get().CreateShell = [this](BaseChar&, const ShellInfo& shell, const Vector3& point, int) {
            shells.push_back(point);
            EXPECT_EQ(shell.ShellID(), "S_SHOT");
        };
    }
    void TearDown() override {
        // The tables go before the base fixture is taken down, the reverse of the order in SetUp.
        tables.reset();
        CharFixture::TearDown();
    }

    // a character of the look row id at pos, set up from its rows
    static TestChar* FromRows(const std::string& id, const Vector3& pos) {
        // The stat block and the look row are handed over before SetByData, because the set-up
        // steps it runs build the collider, rig, clips and points from them.
        TestChar* c = engine::GameObject::Create(id)->AddComponent<TestChar>();
        c->gameObject()->AddComponent<engine::SortingGroup>();
        CharStatData stat;
        stat.ID = id;
        stat.Health = 40;
        stat.Radius = 0.4f;
        stat.Height = 1.2f;
        // Differs from the 10 of weapon W1, so a GetDamage of 10 later shows that the weapon's
        // damage replaces the stat's and is not added to it.
        stat.Damage = 3;
        c->SetCharStatData(stat);
        c->SetCharSubData(CHAR_SUB_INFO::Get(id));
        c->Trans->SetPosition(pos);
        c->SetByData();
        return c;
    }

    std::unique_ptr<data_test::ScopedTables> tables;
    std::vector<Launch> launches;
    std::vector<int> damages;
    std::vector<Vector3> shells;
};

TEST_F(BaseCharRowsTest, TheFirstClipOfARoleAndTheLastSlotOfAKindWin) {
    // The two tables settle duplicates in opposite ways. Idle has rows 1 (idle) and 3 (walk) and
    // keeps idle, while Gun has rows 1 (slot_a) and 3 (slot_b) and keeps slot_b, so the order of
    // rows matters in both.
    TestChar* c = FromRows("gob", {3, 4, 0});
    ASSERT_NE(c->GetAnimClip(eAnimClipType::Idle), nullptr);
    EXPECT_EQ(*c->GetAnimClip(eAnimClipType::Idle), "idle");
    EXPECT_EQ(*c->GetAnimClip(eAnimClipType::Run), "run");
    EXPECT_GT(c->GetClipLength(eAnimClipType::Idle), 0.0f) << "the rig's own clip";
    EXPECT_EQ(*FromRows("foldered", {})->GetAnimClip(eAnimClipType::Idle), "Anim/Goblin/idle")
        << "a clip folder is joined before the name";
    EXPECT_FALSE(c->HasAnimClip(eAnimClipType::Die01)) << "an empty clip name is left out";
    // Row 3 names a clip called walk, but under the Idle role, so the Walk role itself stays
    // without a clip.
    EXPECT_FALSE(c->HasAnimClip(eAnimClipType::Walk));
    EXPECT_EQ(c->GetSlotName(eSlotType::Gun), "slot_b");
    EXPECT_EQ(c->GetSlotName(eSlotType::Mag), "slot_mag");
    // A kind without a row gives no value at all, which callers can tell from an empty slot name.
    EXPECT_EQ(c->GetSlotName(eSlotType::Helmet), std::nullopt);
}

TEST_F(BaseCharRowsTest, AnEmptySecondGunHangsOnTheRootPoint) {
    TestChar* c = FromRows("gob", {3, 4, 0});
    ASSERT_NE(c->Anim, nullptr);
    ASSERT_NE(c->AimAxis(), nullptr);
    EXPECT_EQ(c->AimAxis()->name(), "aim_shaft");
    // The 0.66 is the fourth cell of the SP_T row, used as the height of the aim pivot above its
    // parent.
    EXPECT_EQ(c->AimAxis()->localPosition(), Vector3(0, 0.66f, 0));
    ASSERT_NE(c->Aim(), nullptr) << "the row names an aim bone";
    engine::Transform* root = c->GetPoint(eCharPointType::Root);
    ASSERT_NE(root, nullptr);
    // The row's second bone path is empty, so Gun2 is the root transform itself and not a copy of
    // it. Shoot2 still gets its own transform, with the row's offset (0.2, 0.3, 0).
    EXPECT_EQ(c->GetPoint(eCharPointType::Gun2), root);
    ASSERT_NE(c->GetPoint(eCharPointType::Shoot2), nullptr);
    EXPECT_EQ(c->GetPoint(eCharPointType::Shoot2)->localPosition(), Vector3(0.2f, 0.3f, 0));
    EXPECT_EQ(c->GetPoint(eCharPointType::Gun1)->name(), "bone_gun") << "the last bone of the path";
    EXPECT_EQ(c->GetPoint(eCharPointType::Gun1)->parent()->name(), "bone_root");
    const Vector3 gunPos = c->GunPos();
    // GunPos is relative to the character, so the character's own position (3, 4) is taken off the
    // root's world position before the two are compared.
    const Vector3 rootOffset = root->position() - c->Trans->position();
    EXPECT_NEAR(gunPos.x, rootOffset.x, 1e-5f) << "gun 2, set up last, decides GunPos";
    EXPECT_NEAR(gunPos.y, rootOffset.y, 1e-5f);
    // A fire bone is looked up apart from the named points: Center gives the character's own
    // transform, and BoneGun2 gives the muzzle point Shoot2, not the gun bone.
    EXPECT_EQ(c->GetPoint(eFireBone::Center), c->Trans);
    EXPECT_EQ(c->GetPoint(eFireBone::BoneGun2), c->GetPoint(eCharPointType::Shoot2));
}

TEST_F(BaseCharRowsTest, WithoutItsRowsACharacterHasNoRigNoClipsAndNoPoints) {
    TestChar* c = FromRows("bare", {0, 0, 0});
    EXPECT_EQ(c->Anim, nullptr);
    EXPECT_EQ(c->AimAxis(), nullptr);
    EXPECT_EQ(c->GetPoint(eCharPointType::Root), nullptr);
    EXPECT_FALSE(c->HasAnimClip(eAnimClipType::Idle));
    EXPECT_FLOAT_EQ(c->GetClipLength(eAnimClipType::Die01), 0.0f);
    // A point that does not exist falls back to the character's position, so a caller gets a
    // usable place without a null check.
    EXPECT_EQ(c->GetPointPos(eCharPointType::Shoot1), c->Trans->position());
    c->EnableSlot(eSlotType::Gun, true);  // nothing to show it in
    // 100 damage against 40 health kills, which leads into the death path without any clip to take
    // a length from.
    EXPECT_TRUE(c->OnDamage(nullptr, 100, false, false));
    ASSERT_EQ(c->dieDelays.size(), 1u);
    EXPECT_FLOAT_EQ(c->dieDelays[0], 0.0f) << "a missing death clip dies at once";
}

TEST_F(BaseCharRowsTest, ShotsLeaveFromTheirBonesAndOnlyAGunPointLiftsThem) {
    // placed high on the map, so a height taken from the position would show
    TestChar* c = FromRows("gob", {2, 5, 0});
    c->SetWeapon("W1", true);
    ASSERT_TRUE(c->MainFireData.Valid());
    EXPECT_EQ(c->GetDamage(), 10);
    // Read once as the base of every expected height below. It does not contain the character's y
    // of 5, so a height built from the world position would be off by 5.
    const float gunY = c->GunPos().y;

    ASSERT_TRUE(c->Fire(c->MainFireData));
    ASSERT_EQ(launches.size(), 2u) << "group 1: two rows";
    EXPECT_EQ(launches[0].bone, eFireBone::BoneGun1);
    EXPECT_EQ(launches[0].start, c->GetPointPos(eCharPointType::Shoot1));
    // The 0.05 is the y of the first gun's muzzle offset (0.4, 0.05, 0) in the spine row. The
    // second gun's offset gives 0.3 in the same way further down.
    EXPECT_NEAR(launches[0].height, gunY + 0.05f, 1e-5f) << "the gun point's own height";
    EXPECT_EQ(launches[1].bone, eFireBone::Center);
    EXPECT_EQ(launches[1].start, c->Center());
    EXPECT_NEAR(launches[1].height, gunY, 1e-5f) << "the character's y adds nothing";
    EXPECT_EQ(damages, (std::vector<int>{10, 10}));
    ASSERT_EQ(shells.size(), 1u) << "one shell a group";
    // The last row of group 1 fires from Center, so the shell appears there even though the first
    // shot left from gun 1.
    EXPECT_EQ(shells[0], c->Center()) << "at the shell point of the group's last bone";

    launches.clear();
    // Each call of Fire takes the next group from MainFireData, so this one gets rows 3 and 4 and
    // the third call below wraps round to group 1.
    ASSERT_TRUE(c->Fire(c->MainFireData));
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].bone, eFireBone::BoneGun2);
    EXPECT_NEAR(launches[0].height, gunY + 0.3f, 1e-5f);
    EXPECT_EQ(launches[1].bone, eFireBone::Target);
    EXPECT_EQ(launches[1].start, c->Trans->position() + Vector3(0, 1, 0)) << "no target: a unit above";

    launches.clear();
    ASSERT_TRUE(c->Fire(c->MainFireData)) << "the pattern starts over";
    EXPECT_EQ(launches[0].bone, eFireBone::BoneGun1);
}

TEST_F(BaseCharRowsTest, TheAttackClipsShootEventFiresThePattern) {
    TestChar* c = FromRows("gob", {0, 0, 0});
    c->SetWeapon("W1", true);
    ASSERT_TRUE(c->Atk(true));
    EXPECT_TRUE(launches.empty()) << "shots leave on the clip's event, not at the attack";
    engine::Headless::StepFrames(10);
    EXPECT_EQ(launches.size(), 2u);
    // Written directly, so the character counts as dead without having gone through OnDamage. The
    // attack itself still starts and returns true; what is ignored is the clip's event, so the
    // count stays at the 2 of the first attack.
    c->HP = 0;
    ASSERT_TRUE(c->Atk(true));
    engine::Headless::StepFrames(10);
    EXPECT_EQ(launches.size(), 2u) << "the dead ignore animation events";
}

TEST_F(BaseCharRowsTest, TheAimTurnsOnceToANewTargetAndBackAheadWhenCleared) {
    TestChar* c = FromRows("gob", {0, 0, 0});
    TestChar* target = FromRows("gob", {4, 1, 0});
    ASSERT_NE(c->Aim(), nullptr);
    c->SetTarget(target);
    EXPECT_TRUE(c->IsPlayRotateAim()) << "the turn starts at once";
    engine::Headless::StepFrames(15);  // its 0.1 s delay and 0.1 s turn
    EXPECT_FALSE(c->IsPlayRotateAim());
    EXPECT_LT(Vector3::Distance(c->Aim()->position(), target->Center()), 1e-4f);
    EXPECT_TRUE(c->IsFlip()) << "facing the target's side";
    c->UpdateAtkDir();
    EXPECT_NEAR(c->AtkDir.magnitude(), 1.0f, 1e-5f);
    // The direction runs from the aim pivot to the target's centre, not between the two
    // characters' positions, and is scaled to length 1.
    EXPECT_EQ(c->AtkDir, (target->Center() - c->AimAxis()->position()).normalized());

    c->SetTarget(target);
    EXPECT_FALSE(c->IsPlayRotateAim()) << "the same target again does not restart the turn";

    // With the first turn finished, one UpdateAim puts the aim on the target's new centre within
    // the same call, with no delay and no frame stepped.
    target->Trans->SetPosition({4, 2, 0});
    c->UpdateAim();
    EXPECT_LT(Vector3::Distance(c->Aim()->position(), target->Center()), 1e-4f) << "the aim follows";
    target->Trans->SetPosition({-4, 0, 0});
    c->UpdateAim();
    EXPECT_FALSE(c->IsFlip()) << "a target behind turns the character first";

    c->SetTarget(nullptr);
    engine::Headless::StepFrames(15);
    // The facing is read after the frames have run, so the expected spot lies on whichever side
    // the character faces by then.
    const Vector3 ahead = c->AimAxis()->position() + c->GetCurFlip() * 3.0f;
    EXPECT_LT(Vector3::Distance(c->Aim()->position(), ahead), 1e-4f) << "3 units ahead on the facing side";
}

TEST_F(BaseCharRowsTest, AnItemTakesThePlaceOfTheOneOfItsSlot) {
    TestChar* c = FromRows("gob", {0, 0, 0});
    c->AddItem("H1");
    c->AddItem("G1");
    c->AddItem("H2");
    // Three items were added but H1 and H2 are both helmets, so H2 pushed H1 out and two are left.
    ASSERT_EQ(c->Inventory.size(), 2u);
    ASSERT_NE(c->GetEquipedItem(eSlotType::Helmet), nullptr);
    EXPECT_EQ(c->GetEquipedItem(eSlotType::Helmet)->Id, "H2");
    EXPECT_EQ(c->GetEquipedItem(eSlotType::Gun)->Id, "G1");
    c->DelItem(eSlotType::Helmet);
    EXPECT_EQ(c->GetEquipedItem(eSlotType::Helmet), nullptr);
    EXPECT_EQ(c->Inventory.size(), 1u);
    c->DelItem(eSlotType::Helmet);  // nothing worn there: nothing happens
    EXPECT_EQ(c->Inventory.size(), 1u);
}

}  // namespace
