// Supply boxes and destructible objects made from their rows through the registry, with the
// player character and its pick-up trigger walking up through the real contacts: the boxes in
// reach and the current one, opening (at once out of the list and the registry, gone 0.5 s
// later, once only), what a paid box asks (ammunition by magazine with halves to even, health
// only above the price, gold held, grenades carried), and an object breaking with its reward.

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "characters/BoxChar.h"
#include "core/ProjectLayers.h"
#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/ObjectChar.h"
#include "data/records/CharSubInfo.h"
#include "data/records/MonsterInfo.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "game/characters/MainCharTestSupport.h"
#include "game/characters/StageRegistrySupport.h"
#include "profile/USER.h"
#include "profile/UserData.h"
#include "world/GameUtil.h"
#include "world/MobBuilders.h"

namespace {

using data_test::Row;
using engine::Vector3;

// a box row: type, cost type and value
std::string BoxRow(const char* id, const char* type, const char* cost, const char* value) {
    // Only the id, the type and the cost pair in columns 16 and 17 differ between box rows, so a
    // difference in price or in opening between two of them comes from those values alone.
    return Row(80, {{0, id}, {1, type}, {3, "txt_box"}, {5, "None"}, {9, "1"}, {10, "0.35"}, {11, "1.1"},
                    {14, "S_ITEM_BOX_OPEN"}, {15, "FX_BOX_OPEN"}, {16, cost}, {17, value}, {18, "Gold"}, {23, "30"}});
}

// the shipped look rows with a box look for each test row
std::string LookRows(std::initializer_list<const char*> ids) {
    // Reading an empty or unopened file into the stream sets its fail bit, after which the added
    // rows are dropped too and an empty string comes back.
    std::ifstream file(std::string(ONAIR_SOURCE_DIR) + "/content/tables/CharSubInfo.txt");
    std::stringstream rows;
    rows << file.rdbuf();
    // The newline comes first so that an added row can't run into the last shipped one when the
    // file doesn't end in a line break.
    for (const char* id : ids) rows << "\n" << id << "|BoxChar|ANIM_OBJECT|||SP_BOX|default||Gun";
    return rows.str();
}

// what a box dialog is told
struct DialogLog {
    // One list for all boxes, in call order, so a test can check the order of calls across two
    // dialogs as well as within one.
    std::vector<std::string> calls;
};

// Stands in for the real dialog and writes each call down as "name:call". It keeps a plain pointer
// to its box, which must be alive at every call; the log is shared, so it can still be read once
// the dialog is gone.
class RecordingDialog final : public BoxChar::Dialog {
public:
    RecordingDialog(BoxChar& box, std::shared_ptr<DialogLog> log) : box_(&box), log_(std::move(log)) {}
    void Show(bool shown) override { Say(shown ? "show" : "hide"); }
    void SetAsLastSibling() override { Say("last"); }
    void Use() override { Say("use"); }
    void Release() override { Say("release"); }

private:
    // The name is looked up at each call, not stored: calls made while the box is being created
    // carry the template's name, later ones the name the test gave it.
    void Say(const std::string& what) { log_->calls.push_back(box_->gameObject()->name() + ":" + what); }
    BoxChar* box_;
    std::shared_ptr<DialogLog> log_;
};

class BoxCharTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        main_char_test::Tables tables;
        tables.With<MonsterInfoTable>(
            BoxRow("40001", "Box_Good", "Gold", "0") + "\n" + BoxRow("40002", "Box_SP", "Gold", "150") + "\n" +
            BoxRow("sp_health", "Box_SP", "Health", "30") + "\n" + BoxRow("sp_ammo_a", "Box_SP", "Ammo", "0.25") +
            "\n" + BoxRow("sp_ammo_b", "Box_SP", "Ammo", "0.75") + "\n" + BoxRow("sp_ammo_c", "Box_SP", "Ammo", "5") +
            "\n" + BoxRow("sp_grenade", "Box_SP", "Grenade", "2") + "\n" + BoxRow("select", "Box_Select", "Gold", "0") +
            "\n" +
            Row(80, {{0, "40003"}, {1, "Object"}, {3, "txt_barrel"}, {5, "None"}, {9, "1"}, {10, "0.35"}, {11, "1.1"},
                     {14, "S_EXPLO_BIG"}, {15, "FX_EXPLOSION_M"}, {19, "1"}, {20, "30"}, {23, "40"}, {34, "0"}}));
        tables.With<CharSubInfoTable>(LookRows({"sp_health", "sp_ammo_a", "sp_ammo_b", "sp_ammo_c", "sp_grenade", "select"}));
        Use(tables);
        stage_test::OpenStageRegistry();
        // A fatal assertion in a called function leaves only that function, so the failure has to
        // be checked here before the set-up goes on.
        if (HasFatalFailure()) return;
        BoxChar::RegisterTemplate();
        ObjectChar::RegisterTemplate();
        // The hooks are static and capture this fixture, so TearDown has to reset them before the
        // fixture is destroyed.
        BoxChar::GetHooks().CreateDialog = [this](BoxChar& box) -> std::unique_ptr<BoxChar::Dialog> {
            return std::make_unique<RecordingDialog>(box, log);
        };
        BoxChar::GetHooks().DropByBox = [this](BoxChar& box) { drops.push_back(box.gameObject()->name()); };
        EnemyChar::GetHooks().Drop = [this](const Vector3&, const MonsterInfo& row, const MonsterLvInfo*, int gold) {
            // Each drop is kept as "row id:gold"; the place and the level row are ignored.
            loot.push_back(row.MonsterID() + ":" + std::to_string(gold));
        };
        EnemyChar::GetHooks().ChatCountUpRequest = [this](std::string_view kind, std::string_view value, int count) {
            requests.push_back(std::string(kind) + ":" + std::string(value) + ":" + std::to_string(count));
        };
        BaseChar::SetMoveRect(engine::Rect(-20, -20, 40, 40));
        player = MakePlayer();
        ASSERT_NE(player, nullptr);
        player->gameObject()->SetActive(true);
        player->SetPos({-8, 0, 0});
        // the player's pick-up trigger
        pick = engine::GameObject::Create("pick");
        pick->SetTag("pick");
        pick->SetLayer(ProjectLayers::kMainCharLayer);
        pick->AddComponent<engine::CircleCollider>()->SetRadius(0.6f);
        PickAt({-8, 0, 0});
    }
    void TearDown() override {
        // The box list is static like the hooks, so both are emptied here; otherwise boxes of one
        // test could still be listed in the next.
        BoxChar::ResetHooks();
        BoxChar::ClearList();
        EnemyChar::ResetHooks();
        MobBuilders::Clear();
        MainCharFixture::TearDown();
    }

    BoxChar* Box(const char* id, const Vector3& at, const char* name) {
        auto* box = dynamic_cast<BoxChar*>(GameUtil::CreateMob(id, 1, at, true));
        EXPECT_NE(box, nullptr) << id;
        // The name is set only after creation, so whatever the dialog is told during creation is
        // logged under "BoxChar(Clone)".
        if (box) box->gameObject()->SetName(name);
        return box;
    }
    // the pick-up trigger at `at` for a few physics steps
    void PickAt(const Vector3& at) {
        pick->transform()->SetPosition(at);
        // Moving the trigger changes nothing by itself; contacts begin and end in the physics
        // steps, so the list of boxes in reach is up to date only after these frames.
        engine::Headless::StepFrames(3);
    }

    std::shared_ptr<DialogLog> log = std::make_shared<DialogLog>();
    std::vector<std::string> drops;
    std::vector<std::string> loot;
    std::vector<std::string> requests;
    MainChar* player = nullptr;
    engine::GameObject* pick = nullptr;
};

TEST_F(BoxCharTest, OfTwoBoxesInReachTheLastEnteredIsCurrentAndWalkingOffItLeavesTheOther) {
    BoxChar* a = Box("40001", {0, 0, 0}, "a");
    BoxChar* b = Box("40001", {1.0f, 0, 0}, "b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"BoxChar(Clone):hide", "BoxChar(Clone):hide"})) << "made hidden";
    log->calls.clear();
    EXPECT_FALSE(BoxChar::Valid());
    EXPECT_EQ(BoxChar::CurDialog(), nullptr);

    // With a radius of 0.6 the trigger spans x -1.2 to 0, which touches a at x 0 and stays well
    // short of b at x 1.
    PickAt({-0.6f, 0.3f, 0});  // a only
    EXPECT_EQ(BoxChar::Current(), a);
    // At x 0.5 the trigger is half a unit from both centres. It never left a, so only b enters now
    // and goes to the end of the list.
    PickAt({0.5f, 0.3f, 0});  // both: b entered last
    EXPECT_EQ(BoxChar::Current(), b);
    EXPECT_EQ(BoxChar::CurDialog(), b->MyDialog());
    // There is no "a:hide" here: a box that stops being the current one keeps its dialog shown
    // while it is in reach, and b's is just put last.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"a:show", "a:last", "b:show", "b:last"}));

    PickAt({-0.6f, 0.3f, 0});  // off b
    EXPECT_EQ(BoxChar::Current(), a);
    EXPECT_EQ(BoxChar::CurDialog(), a->MyDialog());
    // The last call is b's hide, so a becomes current again without being shown a second time.
    EXPECT_EQ(log->calls.back(), "b:hide");

    // the use button opens the current one
    ASSERT_TRUE(BoxChar::Current()->Use(*player));
    // The box costs 0 gold, and the player still stands at x -8: what can be used follows from the
    // trigger's contacts, not from the player's own position.
    EXPECT_TRUE(a->IsOpened());
    EXPECT_FALSE(b->IsOpened());
    EXPECT_FALSE(BoxChar::Valid());
}

TEST_F(BoxCharTest, OpeningLeavesTheListAndTheRegistryAtOnceDropsOnceAndGoesHalfASecondLater) {
    BoxChar* box = Box("40001", {0, 0, 0}, "crate");
    ASSERT_NE(box, nullptr);
    // The id is kept to ask the registry again after opening; the box object itself lives on until
    // its delay has run out.
    const std::int64_t id = box->Id;
    ASSERT_EQ(CharManager::Inst()->Get(id), box);
    PickAt({-0.5f, 0.3f, 0});
    ASSERT_TRUE(BoxChar::Valid());

    // Taken before Open, so the time measured below covers the whole delay.
    const float opened = engine::Time::time();
    box->Open();
    EXPECT_FALSE(BoxChar::Valid()) << "out of the list at once";
    EXPECT_EQ(CharManager::Inst()->Get(id), nullptr) << "out of the registry at once";
    EXPECT_FALSE(box->CharCollider->enabled());
    EXPECT_EQ(log->calls.back(), "crate:release");
    EXPECT_EQ(drops, (std::vector<std::string>{"crate"}));
    // A second Open must return without effect and Use must refuse; otherwise the reward would be
    // dropped twice.
    box->Open();
    EXPECT_FALSE(box->Use(*player));
    EXPECT_EQ(drops.size(), 1u) << "opening is final";

    // hits do nothing
    EXPECT_FALSE(box->OnDamage(player, 999, false, false));
    while (!box->Removed && engine::Time::time() - opened < 2.0f) engine::Headless::StepFrames(1);
    EXPECT_TRUE(box->Removed);
    // Time moves on in whole frames, so the removal can come slightly after the delay; the
    // tolerance covers that. The loop's limit of 2 seconds ends the test if the box never goes.
    EXPECT_NEAR(engine::Time::time() - opened, BoxChar::kRemoveDelay, 0.05f);
    // The dialog is released on opening, and the later removal must not release it again.
    EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "crate:release"), 1) << "released once";
}

TEST_F(BoxCharTest, APaidBoxChargesItsPriceOrStaysClosed) {
    // Ammunition prices are a share of the magazine, so the expected numbers hold only for this
    // size; a value above 1 asks for several magazines, as in 5 x 30 = 150.
    ASSERT_EQ(player->MaxMagAmmo(), 30) << "the table below is for a magazine of 30";
    struct Case {
        const char* id;
        int price;
    };
    // 0.25 x 30 = 7.5 -> 8, 0.75 x 30 = 22.5 -> 22 (halves to even)
    for (const Case& c : {Case{"40001", 0}, Case{"40002", 150}, Case{"sp_health", 30}, Case{"sp_ammo_a", 8},
                          Case{"sp_ammo_b", 22}, Case{"sp_ammo_c", 150}, Case{"sp_grenade", 2}}) {
        SCOPED_TRACE(c.id);
        BoxChar* box = Box(c.id, {0, 0, 0}, c.id);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Price(player), c.price);
        // Taken away before the next box is made on the same spot.
        box->Remove();
    }

    // gold: the profile's gold must hold the price
    USER::Data().SetGold(149);
    // One gold short refuses and takes nothing; exactly the price is enough and leaves 0.
    BoxChar* gold = Box("40002", {0, 0, 0}, "gold");
    EXPECT_FALSE(gold->Use(*player));
    EXPECT_FALSE(gold->IsOpened());
    EXPECT_EQ(USER::Data().GetGold(), 149);
    USER::Data().SetGold(150);
    EXPECT_TRUE(gold->Use(*player));
    EXPECT_EQ(USER::Data().GetGold(), 0);

    // health: only above the price
    BoxChar* health = Box("sp_health", {0, 0, 0}, "health");
    // Unlike gold, health equal to the price is refused, since paying would leave the player at 0;
    // 31 - 30 leaves 1.
    player->HP = 30;
    EXPECT_FALSE(health->Use(*player));
    EXPECT_EQ(player->HP, 30);
    player->HP = 31;
    EXPECT_TRUE(health->Use(*player));
    EXPECT_EQ(player->HP, 1);

    // ammunition: the rounds left must cover the price (reserve first, then the magazine)
    BoxChar* ammo = Box("sp_ammo_b", {0, 0, 0}, "ammo");
    // Both counts are added up: 10 + 11 = 21 falls short of 22, while 10 + 12 = 22 just covers it
    // and leaves both empty. A refusal takes no rounds.
    player->SetAmmo(10, 11);
    EXPECT_FALSE(ammo->Use(*player)) << "21 rounds for a price of 22";
    EXPECT_EQ(player->CurAmmo() + player->CurMagAmmo(), 21);
    EXPECT_FALSE(ammo->IsOpened());
    player->SetAmmo(10, 12);
    EXPECT_TRUE(ammo->Use(*player));
    EXPECT_EQ(player->CurAmmo() + player->CurMagAmmo(), 0);

    // grenades carried
    BoxChar* grenade = Box("sp_grenade", {0, 0, 0}, "grenade");
    player->SetCurGrenade(1);
    EXPECT_FALSE(grenade->Use(*player));
    // 3 carried less the price of 2 leaves 1.
    player->SetCurGrenade(3);
    EXPECT_TRUE(grenade->Use(*player));
    EXPECT_EQ(player->CurGrenade(), 1);

    // other box types do not open
    BoxChar* select = Box("select", {0, 0, 0}, "select");
    // Its row asks 0 gold, so the refusal comes from the type of the box and not from its cost.
    EXPECT_FALSE(select->Use(*player));
    EXPECT_FALSE(select->IsOpened());
}

TEST_F(BoxCharTest, AnObjectBreaksWithItsEffectItsRequestCountAndItsLoot) {
    auto* barrel = dynamic_cast<ObjectChar*>(GameUtil::CreateMob("40003", 1, {2, 0, 0}, true));
    ASSERT_NE(barrel, nullptr);
    EXPECT_TRUE(barrel->IsTargetable());
    EXPECT_TRUE(barrel->Comp_BulletCollider) << "it is shot like a monster";
    const std::int64_t id = barrel->Id;
    // A hit that doesn't break the object still returns true, but neither counts for a request nor
    // drops anything.
    EXPECT_TRUE(barrel->OnDamage(player, 15, false, false));
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(loot.empty());

    EXPECT_TRUE(barrel->OnDamage(player, 100, false, false));
    EXPECT_EQ(requests, (std::vector<std::string>{"MonsterType:Object:1"}));
    // The gold is compared with the object's own stat data rather than a fixed number, so the
    // check holds whatever amount the tables give.
    EXPECT_EQ(loot, (std::vector<std::string>{"40003:" + std::to_string(barrel->CharStatData()->GoldNum)}));
    EXPECT_EQ(CharManager::Inst()->Get(id), nullptr);
    // It is already out of the registry here, yet the object stays until the clip ends, which is
    // why it can still be hit below and has to refuse.
    EXPECT_TRUE(barrel->Removing) << "it leaves after its death clip";
    EXPECT_FALSE(barrel->OnDamage(player, 100, false, false)) << "broken once";
    EXPECT_EQ(loot.size(), 1u);
}

}  // namespace
