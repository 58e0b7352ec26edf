// Dropped coins and item boxes on the shipped tables with a real player character: the landing
// flight's length, arc and trigger, a coin flying to the player and paying once, what touching a
// box does by its item, the object manager's scatter of a kill's drops and the stage clearing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/PickCollider.h"
#include "characters/Shadow.h"
#include "core/Pool_World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Time.h"
#include "game/characters/MainCharTestSupport.h"
#include "game/world/DropTestSupport.h"
#include "characters/BoxChar.h"
#include "data/ITEM_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/records/ItemInfo.h"
#include "engine/base/Mathf.h"
#include "world/GameUtil.h"
#include "world/DropGold.h"
#include "world/DropItemBox.h"
#include "world/ObjectManager.h"
#include "world/PoolTemplates.h"
#include "world/TM_TextEffect.h"
#include "world/WorldMain.h"

namespace {

using engine::Vector3;

// Plays coins and item boxes through their whole life on the shipped tables: made inactive, flown
// to a landing spot, then collected, removed or cleared with the stage. PlayDrop starts a flight,
// the collider comes on at landing, and an inactive object means the drop has been taken or
// returned, so the tests read these two states while stepping frames. Later tests reach the same
// drops through the object manager, which starts them one after another. Hooks and the walkable
// rectangle are shared statics, set before each test and reset after it.
constexpr const char* kFood = "50001";     // a burger
constexpr const char* kAmmo = "51001";     // one magazine of the main weapon
constexpr const char* kGrenades = "51003"; // two grenades

class DropsTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        TM_TextEffect::RegisterTemplate();
        drop_test::OpenDropWorld();
        // The rectangle is given as corner and size, so it spans x from -6 to 6 and y from -3 to
        // 3. The scatter test relies on the right edge at 6.
        BaseChar::MoveRect = engine::Rect(-6.0f, -3.0f, 12.0f, 6.0f);
    }
    void TearDown() override {
        drop_test::CloseDropWorld();
        BaseChar::ResetShared();
        MainCharFixture::TearDown();
    }

    // the player standing at pos with its pick-up trigger
    MainChar* Player(const Vector3& pos) {
        MainChar* c = MakePlayer();
        if (!c) return nullptr;
        c->SetPos(pos);
        CharManager::Inst()->SetMain(c);
        return c;
    }
    static bool Active(const BaseDropItem* drop) { return drop->gameObject()->activeSelf(); }
    // The trigger is off during the flight, so an enabled collider marks the landing.
    static bool Landed(const BaseDropItem* drop) { return drop->MyCollider->enabled(); }
    static Vector3 Pos(const BaseDropItem* drop) { return drop->Trans->position(); }
    // frames until the condition holds, -1 after limit
    static int FramesUntil(const std::function<bool()>& condition, int limit) {
        // The condition is tested before the first step, so 0 means it held already. It runs once
        // per frame, which lets a caller also gather values in it.
        for (int i = 0; i <= limit; ++i) {
            if (condition()) return i;
            Frames(1);
        }
        return -1;
    }
};

TEST_F(DropsTest, TheLandingTakesPointThreeSecondsAUnitOnAnUpwardArcWithTheTriggerOffUntilItLands) {
    UseShipped();
    // The arc rises as high as the flight is long: five units take 5 * 0.3 * 60 = 90 frames and
    // peak 5 above the line, while a drop in place neither rises nor takes time.
    const struct {
        const char* name;
        Vector3 from, to;
        int frames;        // 0.3 s a unit at 60 frames a second
        float apex;        // the highest point above the line
    } cases[] = {
        {"in place", {1, 1, 0}, {1, 1, 0}, 0, 0.0f},
        {"five units right", {-2, 0, 0}, {3, 0, 0}, 90, 5.0f},
        {"one unit left", {2, -1, 0}, {1, -1, 0}, 18, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DropItemBox* box = DropItemBox::Create(kFood);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(Active(box)) << "made inactive until played";
        box->PlayDrop(c.from, c.to);
        float top = c.from.y;
        const int frames = FramesUntil([&] {
            // The peak is sampled at every frame while waiting. A frame can miss the exact top,
            // hence the tolerance of 5 percent, or 0.05 for short flights.
            top = std::max(top, Pos(box).y);
            return Landed(box);
        }, 200);
        // the frame the look is found ready and the frame the arc's end is seen come on top
        EXPECT_NEAR(frames, c.frames, 2);
        EXPECT_NEAR(top - c.from.y, c.apex, 0.05f * std::max(1.0f, c.apex));
        EXPECT_EQ(Pos(box), c.to);
        ASSERT_TRUE(box->MyShadow);
        // Only x and y are compared; the shadow's depth is left out.
        EXPECT_EQ(Vector3(box->MyShadow->transform()->position().x, box->MyShadow->transform()->position().y, 0), c.to);
        box->Remove();
        EXPECT_FALSE(box->MyShadow) << "the shadow goes back with the box";
    }
}

TEST_F(DropsTest, ACoinFliesToThePlayerAfterItsLandingAndPaysItsCountOnce) {
    UseShipped();
    MainChar* player = Player({-2.0f, 0.0f, 0.0f});
    ASSERT_NE(player, nullptr);
    int told = 0;
    // The amounts are summed, so a second payment would show as 14 and not as 7.
    PlayDataHooks::GoldPicked.Add([&told](int gold) { told += gold; });
    const int before = PlayData::Inst()->MainCharData.Gold();
    DropGold* coin = DropGold::Create(7);
    ASSERT_NE(coin, nullptr);
    // The flight is about 0.71 units long, so it lands after some 13 frames, well within the 60
    // allowed.
    coin->PlayDrop({2.0f, 0.0f, 0.0f}, {2.5f, 0.5f, 0.0f});
    ASSERT_GE(FramesUntil([&] { return Landed(coin); }, 60), 0);
    // The clock starts at the landing, so the 0.75 seconds cover only what follows it up to the
    // moment the coin is gone.
    const float landed = engine::Time::time();
    const float distance = (Pos(coin) - player->Center()).magnitude();
    ASSERT_GE(FramesUntil([&] { return !Active(coin); }, 120), 0) << "the coin reaches the player";
    EXPECT_NEAR(engine::Time::time() - landed, 0.75f, 0.15f) << "from " << distance << " units";
    EXPECT_EQ(told, 7);
    EXPECT_EQ(PlayData::Inst()->MainCharData.Gold(), before + 7);
    // Half a second more gives a repeated payment the time to show.
    Frames(30);
    EXPECT_EQ(told, 7) << "paid once";
}

TEST_F(DropsTest, TouchingABoxUsesFoodAndAmmunitionOnlyWhenTheyHelp) {
    UseShipped();
    MainChar* player = Player({0.0f, 0.0f, 0.0f});
    ASSERT_NE(player, nullptr);
    const int magazine = player->MaxMagAmmo();
    ASSERT_GT(magazine, 0);
    const ItemInfo* food = ITEM_INFO::Get(kFood);
    ASSERT_NE(food, nullptr);
    // The heal is worked out from the player's food effect and the item's row, so the test keeps
    // holding when the shipped numbers change. It must be above 0, or the hurt case would prove
    // nothing.
    const int heal = engine::Mathf::RoundToInt(player->GetFoodEffect() * static_cast<float>(food->RecoveryHP()));
    ASSERT_GT(heal, 0);
    // Each case sets one stock, drops the box at the player's feet and checks both the box and the
    // stock. The hurt player starts 20 below what the heal could fill, so the exact amount shows
    // and is not hidden by the cap at full health. With one round missing, the box is used up
    // although most of it does not fit, and the reserve stops at its maximum.
    const struct {
        const char* name;
        const char* item;
        std::function<void()> before;
        bool taken;
        std::function<void()> check;
    } cases[] = {
        {"food at full health stays", kFood, [&] { player->HP = player->MaxHP; }, false,
         [&] { EXPECT_EQ(player->HP, player->MaxHP); }},
        {"food when hurt heals", kFood, [&] { player->HP = player->MaxHP - heal - 20; }, true,
         [&] { EXPECT_EQ(player->HP, player->MaxHP - 20); }},
        {"ammunition with a full reserve stays", kAmmo, [&] { player->SetCurAmmo(player->MaxAmmo()); }, false,
         [&] { EXPECT_EQ(player->CurAmmo(), player->MaxAmmo()); }},
        {"ammunition with room for part of it", kAmmo, [&] { player->SetCurAmmo(player->MaxAmmo() - 1); }, true,
         [&] { EXPECT_EQ(player->CurAmmo(), player->MaxAmmo()); }},
        {"ammunition with room for all of it", kAmmo, [&] { player->SetCurAmmo(0); }, true,
         [&] { EXPECT_GT(player->CurAmmo(), 0); EXPECT_LE(player->CurAmmo(), magazine); }},
        {"grenades with room", kGrenades, [&] { player->SetCurGrenade(0); }, true,
         [&] { EXPECT_EQ(player->CurGrenade(), 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        DropItemBox* box = DropItemBox::Create(c.item);
        ASSERT_NE(box, nullptr);
        box->PlayDrop({0.3f, 0.0f, 0.0f}, {0.2f, 0.0f, 0.0f});
        // A flight of 0.1 units takes about 2 frames; the rest leaves time for the touch to be
        // handled.
        Frames(12);
        EXPECT_EQ(Active(box), !c.taken);
        c.check();
        // A box that was refused would still lie at the player's feet and be used by the next
        // case, such as the food once the player is hurt.
        if (Active(box)) box->Remove();
        Frames(2);
    }
}

TEST_F(DropsTest, ASpecialItemsBoxShowsItsLabelWhenItLandsAndGivesItBackOnce) {
    UseShipped();
    // The counts live outside the label because the box gives its label up on removal, and they
    // are read after that. They are declared before the recorder that refers to them.
    struct Told {
        int shown = 0, released = 0;
    } told;
    class Recorder final : public DropItemBox::Label {
    public:
        explicit Recorder(Told& told) : told_(told) {}
        void Show() override { ++told_.shown; }
        void Release() override { ++told_.released; }

    private:
        Told& told_;
    };
    // The hook is static and refers to a local of this test; CloseDropWorld resets it in the
    // tear-down.
    DropItemBox::GetHooks().CreateLabel = [&told](DropItemBox&) { return std::make_unique<Recorder>(told); };
    DropItemBox* box = DropItemBox::Create("60003");  // the bomber call
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->HasLabel());
    box->PlayDrop({0, 0, 0}, {1, 0, 0});
    // No frame has run since PlayDrop, so the box is still at the start of its one-unit flight, 18
    // frames long.
    EXPECT_EQ(told.shown, 0) << "hidden in the air";
    ASSERT_GE(FramesUntil([&] { return Landed(box); }, 60), 0);
    EXPECT_EQ(told.shown, 1);
    box->Remove();
    EXPECT_EQ(told.released, 1);
    EXPECT_FALSE(box->HasLabel());
    // The hook is still installed here, so it is the item's kind that decides whether a box gets a
    // label.
    EXPECT_EQ(DropItemBox::Create(kFood)->HasLabel(), false) << "food has none";
    EXPECT_EQ(told.released, 1);
}

TEST_F(DropsTest, ABoxOfAnUnknownItemIsNeverMade) {
    UseShipped();
    EXPECT_EQ(DropItemBox::Create("no-such-item"), nullptr);
    EXPECT_EQ(DropItemBox::Create("no-such-item", 10, 2), nullptr);
}

TEST_F(DropsTest, AScatterFliesTheDropsOneByOneFromInsideTheWalkableArea) {
    UseShipped();
    std::vector<BaseDropItem*> drops{DropGold::Create(3), DropGold::Create(4), DropItemBox::Create(kFood)};
    for (const BaseDropItem* drop : drops) ASSERT_NE(drop, nullptr);
    const Vector3 start(6.0f, 0.5f, 0.0f);  // the rectangle's right edge
    // x = 9 lies outside the walkable rectangle, so the scatter has to start from its edge at x =
    // 6, the point the distance below is measured from.
    ObjectManager::Inst()->Drop({9.0f, 0.5f, 0.0f}, drops);
    // -1 marks a drop that has not started yet; the loop keeps the first time each one is seen
    // active.
    std::vector<float> started(drops.size(), -1.0f);
    // Two seconds are enough: the box starts at about 0.4 seconds and flies at most 1.2 * 0.3 =
    // 0.36 seconds. The check comes before the step so that a start within the Drop call itself is
    // caught at time 0.
    for (int frame = 0; frame < 120; ++frame) {
        for (std::size_t i = 0; i < drops.size(); ++i) {
            if (started[i] < 0.0f && Active(drops[i])) started[i] = engine::Time::time();
        }
        Frames(1);
    }
    EXPECT_FLOAT_EQ(started[0], 0.0f) << "the first at once";
    EXPECT_NEAR(started[1] - started[0], 0.2f, 0.02f);
    EXPECT_NEAR(started[2] - started[1], 0.2f, 0.02f);
    const BaseDropItem* box = drops[2];
    ASSERT_TRUE(Landed(box));
    const float away = (Pos(box) - start).magnitude();
    EXPECT_LE(Pos(box).x, 6.0f);
    EXPECT_GE(away, 0.0f);
    // The landing spot is at most 1.2 units from the start, with a little room for rounding, and
    // may not lie beyond the right edge.
    EXPECT_LE(away, 1.2f + 1e-4f);
}

TEST_F(DropsTest, AKillThroughTheEnemyHookScattersItsDropsAndTheStageChangeTakesThemAway) {
    UseShipped();
    const MonsterInfo* row = MONSTER_INFO::Get("10001");
    ASSERT_NE(row, nullptr);
    const auto& drop = EnemyChar::GetHooks().Drop;
    ASSERT_TRUE(drop) << "installed by the object manager";
    // The hook is called directly with a shipped row, so no monster has to be made and killed.
    drop({0.0f, 0.0f, 0.0f}, *row, nullptr, 40);
    Frames(1);
    std::vector<BaseDropItem*> lying;
    // Inactive objects are included because the drops start 0.2 seconds apart, and after one frame
    // the later ones are still waiting.
    ObjectManager::Inst()->gameObject()->GetComponentsInChildren(lying, true);
    ASSERT_FALSE(lying.empty()) << "a boar's gold at least";
    ObjectManager::ClearObj();
    // The pointers can still be read after the clearing because the drops went back to the pool
    // and were not destroyed.
    for (const BaseDropItem* d : lying) EXPECT_FALSE(Active(d)) << "back in the pool";
    // A second is time for several more starts, so a scatter that was still running would put
    // drops back under the manager.
    Frames(60);
    std::vector<BaseDropItem*> after;
    ObjectManager::Inst()->gameObject()->GetComponentsInChildren(after, true);
    EXPECT_TRUE(after.empty()) << "the pending drops never fly";
}

TEST_F(DropsTest, AnOpenedRewardBoxDropsByItsRewardType) {
    UseShipped();
    BoxChar::RegisterTemplate();
    ASSERT_NE(CharManager::Inst(), nullptr);
    const struct {
        const char* box;
        const char* what;
    } cases[] = {
        {"40001", "a piece of the player's kind of equipment"},  // Equip, always one
        {"40002", "a draw of the supply chest"},                 // Gacha
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = dynamic_cast<BoxChar*>(GameUtil::CreateMob(c.box, 1, {0.0f, 0.0f, 0.0f}, true));
        ASSERT_NE(box, nullptr);
        ObjectManager::Inst()->DropByBox(*box);
        // The first drop of a scatter starts at once, so one frame is enough to find an active
        // box.
        Frames(1);
        std::vector<DropItemBox*> boxes;
        ObjectManager::Inst()->gameObject()->GetComponentsInChildren(boxes, false);
        ASSERT_FALSE(boxes.empty()) << c.what;
        const eItemType type = boxes.front()->ItemType();
        // Equipment must be one of three kinds, while the draw can give various items and is only
        // required to have a type.
        if (std::string(c.box) == "40001") {
            EXPECT_TRUE(type == eItemType::Weapon || type == eItemType::Helmet || type == eItemType::Body)
                << EnumName(type);
        } else {
            EXPECT_NE(type, eItemType::None);
        }
        // Boxes left from this case would be found again in the next one, where the first in the
        // list is checked.
        ObjectManager::ClearObj();
        box->Remove();
    }
    // CloseDropWorld does not reset the hooks of BoxChar, so this test does it itself.
    BoxChar::ResetHooks();
}

}  // namespace
