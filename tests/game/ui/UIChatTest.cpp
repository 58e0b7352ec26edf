// The chat on the status window: the events of the stage flow, the enemies, the player, the
// item box and the run state reach it through their hooks; its rows follow the chat's lines
// (seven at most, newest on top, back to the pool when they end); donation and request cards
// show their reward, timer, progress and result; nothing reaches a chat that is gone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/EnemyChar.h"
#include "characters/MainCharHooks.h"
#include "core/Pool_World.h"
#include "core/SecureConverter.h"
#include "data/LiveRewardHooks.h"
#include "data/records/LiveInfo.h"
#include "data/records/LiveRequestInfo.h"
#include "data/records/MsgInfo.h"
#include "data/records/TextData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataTestSupport.h"
#include "game/ui/WindowFixture.h"
#include "game/world/LiveChatRows.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "ui/UIBuilder.h"
#include "ui/UIChat.h"
#include "ui/UIItemChat.h"
#include "ui/UIPopupItemBoxHooks.h"
#include "world/PlayData.h"
#include "world/PlayDataHooks.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"
#include "world/WorldMain.h"

namespace {

using live_chat_test::ChatRow;
using live_chat_test::MsgRow;
using live_chat_test::RequestRow;

// Drives the chat with events through the hooks that InstallHooks fills, and reads the results
// back from its rows, the run state and a gold counter. SetUp installs the hooks but builds no
// chat; each fixture test first calls Load, which swaps in its tables and then builds the chat on
// a new node. Events go in, a frame is stepped, and then the rows are read. TearDown undoes the
// shared hooks, tables and preferences, so nothing is carried into the next test. In the text rows
// below, the third column is the one the tests expect to read.
constexpr const char* kTexts =
    "txt_kill|k|nice kill|k|k|k|k|k|k|k|k|k|k\n"
    "txt_hurt|h|ouch|h|h|h|h|h|h|h|h|h|h\n"
    "txt_gift|g|take this!|g|g|g|g|g|g|g|g|g|g\n"
    "txt_ask|a|do it!|a|a|a|a|a|a|a|a|a|a\n"
    "txt_won|w|you did it|w|w|w|w|w|w|w|w|w|w\n"
    "txt_lost|l|so close|l|l|l|l|l|l|l|l|l|l\n"
    "txt_chatter|c|pixelpete|c|c|c|c|c|c|c|c|c|c\n"
    "txt_num_gold|g|{0} Gold|g|g|g|g|g|g|g|g|g|g\n"
    "txt_mission_success|s|Mission complete!|s|s|s|s|s|s|s|s|s|s\n"
    "txt_mission_fail|f|Mission failed|f|f|f|f|f|f|f|f|f|f";

class UIChatTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        SecureConverter::XorCode();
        engine::Log::ResetOnce();
        // The shared preferences are pointed at a file in the test's own temporary folder, so what
        // one test stores does not reach the next.
        engine::PreferenceStore::ResetShared(folder_.path() / "prefs.json");
        PlayDataHooks::Clear();
        UIChat::RegisterTemplate();
        UIChat::InstallHooks();
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        PlayData* run = PlayData::Inst();  // before the reward hook: the run state sets its own
        LiveRewardHooks::AddRunGold = [this](int g) { gold_ += g; };
        run->SetViewer(0);
        run->SetLike(0);
        run->Donation = 0;
        run->Request = 0;
    }
    void TearDown() override {
        // A test that destroys the chat itself sets root_ to null; otherwise it is destroyed here,
        // while the hooks and tables are still in place.
        if (root_) engine::GameObject::DestroyImmediate(root_);
        WorldMain::ResetHooks();
        EnemyChar::ResetHooks();
        MainCharHooks::Reset();
        UIPopupItemBoxHooks::GradeItem = nullptr;
        LiveRewardHooks::AddRunGold = nullptr;
        PlayDataHooks::Clear();
        tables_.reset();
        engine::PreferenceStore::ResetShared();
        WindowFixture::TearDown();
    }

    // the fixture rows with the message rows every request names
    UIChat& Load(const std::vector<ChatRow>& chat, const std::vector<RequestRow>& requests = {}) {
        std::string chatText, requestText;
        // A line break goes between rows and not after the last, so an empty list gives an empty
        // table text and not a blank row.
        for (const ChatRow& r : chat) chatText += (chatText.empty() ? "" : "\n") + r.Text();
        for (const RequestRow& r : requests) requestText += (requestText.empty() ? "" : "\n") + r.Text();
        const std::string msgs = data_test::Lines({MsgRow(1, "kill", {{"txt_kill", 0}}), MsgRow(2, "hurt", {{"txt_hurt", 0}}),
                                                   MsgRow(3, "gift", {{"txt_gift", 0}}), MsgRow(900, "ask", {{"txt_ask", 0}}),
                                                   MsgRow(901, "won", {{"txt_won", 0}}), MsgRow(902, "lost", {{"txt_lost", 0}})});
        tables_ = std::make_unique<data_test::ScopedTables>(data_test::Tables(
            data_test::TableFromRows<LiveInfoTable>(chatText), data_test::TableFromRows<LiveRequestInfoTable>(requestText),
            data_test::TableFromRows<MsgInfoTable>(msgs), data_test::TableFromRows<TextDataTable>(kTexts)));
        root_ = engine::GameObject::Create("Chat");
        auto* column = root_->AddComponent<engine::RectTransform>();
        column->SetSizeDelta({360.0f, 250.0f});
        engine::RectTransform* cards = UIBuilder::Rect(*root_, "NodeRequest", {0.0f, 1.0f}, {360.0f, 96.0f});
        // These places are only a first layout: once a card has come and gone, the counter card
        // test expects the lines at y 0 with the column's full height of 250.
        engine::RectTransform* lines = UIBuilder::Rect(*root_, "NodeChat", {0.0f, 1.0f}, {360.0f, 150.0f}, {0.0f, -100.0f});
        UIChat* made = UIChat::Build(*column, *cards, *lines);
        EXPECT_TRUE(UIChat::IsValid());
        return *made;
    }

    static std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->text() : std::string(); }
    // Asks about the whole hierarchy, so a part also counts as hidden when only its parent is
    // switched off.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // the texts of the rows under the chat column, top to bottom
    static std::vector<std::string> Column(const UIChat& chat) {
        std::vector<std::string> texts;
        engine::Transform* node = chat.NodeChat->transform();
        for (int i = 0; i < node->childCount(); ++i) {
            // Children without a row component and rows that are switched off are passed over, so
            // the result follows sibling order and holds live rows only.
            auto* row = node->GetChild(i)->GetComponent<UIItemChat>();
            if (!row || !row->gameObject()->activeSelf()) continue;
            // the line without the chatter's handle before it
            const std::string text = Text(row->Contents);
            // The marker searched for is five characters long, hence the + 5; a line without it is
            // kept whole.
            const std::size_t name = text.find("[-]  ");
            texts.push_back(name == std::string::npos ? text : text.substr(name + 5));
        }
        return texts;
    }

    engine::XorShiftRandom rng_{41};
    // Declared after rng_, so it is destroyed before the generator it was given. The fixed seed
    // makes each run draw the same numbers.
    testing_support::ScopedSharedRandom scope_{rng_};
    testing_support::TempFolder folder_{"uichat"};
    std::unique_ptr<data_test::ScopedTables> tables_;
    engine::GameObject* root_ = nullptr;
    int gold_ = 0;
};

TEST_F(UIChatTest, EveryEventSourceReachesTheChatThroughItsHook) {
    // Each row adds its own power of ten to the viewers, so the total tells which events got
    // through: 1110111 has a 1 for every row but the boss's 1000.
    UIChat& chat = Load({{.id = "dead", .condition = "Dead", .msgID = "kill", .viewer = 1},
                         {.id = "elite", .condition = "TypeSpawn", .value = "Elite", .msgID = "kill", .viewer = 10},
                         {.id = "hp", .condition = "HP", .value = "0.5", .msgID = "hurt", .viewer = 100},
                         {.id = "boss", .condition = "BossHP", .value = "0.25", .viewer = 1000},
                         {.id = "rare", .condition = "GradeItem", .value = "Rare", .viewer = 10000},
                         {.id = "lv", .condition = "SPLevelUp", .value = "5", .viewer = 100000},
                         {.id = "chain", .condition = "KillChain", .value = "10", .viewer = 1000000}});
    WorldMain::GetHooks().ChatAdd("Dead", "1");
    EnemyChar::GetHooks().ChatAdd("TypeSpawn", "Elite");
    MainCharHooks::Get().ChatAdd(eLiveCondition::HP, {"0.4", "0.9"});      // the range [after, before]
    EnemyChar::GetHooks().ChatAddRange("BossHP", 0.3f, 0.6f);             // 0.25 lies outside it
    UIPopupItemBoxHooks::GradeItem("Rare");
    PlayDataHooks::LevelUp.Call(3, 5);
    PlayDataHooks::ChainKill.Call(10, false, false);
    WorldMain::GetHooks().ChatAdd("NoSuchKind", "1");  // logged once, nothing else
    EXPECT_EQ(PlayData::Inst()->Viewer(), 1110111);
    Frames(1);
    // Six events matched but only three rows appear: just the first three table rows name a
    // message, and HP was the last of those to fire.
    EXPECT_EQ(Column(chat), (std::vector<std::string>{"ouch", "nice kill", "nice kill"})) << "newest on top";

    // root_ is set to null so that TearDown does not destroy the node a second time. The hooks
    // stay installed, so the calls below still go through them with no chat to reach.
    engine::GameObject::DestroyImmediate(root_);
    root_ = nullptr;
    EXPECT_FALSE(UIChat::IsValid());
    WorldMain::GetHooks().ChatAdd("Dead", "1");  // no chat: nothing, and no chat is made
    PlayDataHooks::LevelUp.Call(5, 6);
    EXPECT_FALSE(UIChat::IsValid());
    EXPECT_EQ(PlayData::Inst()->Viewer(), 1110111);
}

TEST_F(UIChatTest, EightLinesLeaveSevenRowsAndEachGoesBackToThePoolAfterEightSeconds) {
    UIChat& chat = Load({{.id = "kill", .msgID = "kill"}});
    for (int i = 0; i < 8; ++i) {
        chat.Add(eLiveCondition::Kill, "1");
        Frames(1);
    }
    EXPECT_EQ(chat.ChatItems().size(), 7u);
    EXPECT_EQ(Column(chat).size(), 7u);
    const std::string first = Text(chat.ChatItems().front()->Contents);
    EXPECT_NE(first.find("pixelpete"), std::string::npos) << "the avatar's handle leads the line: " << first;
    EXPECT_NE(first.find("nice kill"), std::string::npos);
    // Read after the last line was added, so when the loop ends even the youngest row has outlived
    // LineLife; the extra 0.1 s keeps the check off the exact boundary.
    const float start = engine::Time::time();
    while (engine::Time::time() < start + LiveChat::LineLife + 0.1f) Frames(1);
    EXPECT_TRUE(chat.ChatItems().empty());
    EXPECT_TRUE(Column(chat).empty()) << "every row went back to the pool";
    EXPECT_GE(ObjectPool::Inst()->IdleCount("UIItemChat"), 7);
}

TEST_F(UIChatTest, ADonationShowsItsRewardBoxAndPaysOnce) {
    // A chance of 1 makes the donation certain, whatever the generator draws.
    UIChat& chat = Load({{.id = "gift", .donationChance = "1", .donationGold = "300", .donationMsgID = "gift"}});
    chat.Add(eLiveCondition::Kill, "1");
    Frames(1);
    ASSERT_EQ(chat.ChatItems().size(), 1u);
    const UIItemChat& row = *chat.ChatItems().front();
    EXPECT_TRUE(Shown(row.RectDone.get()));
    EXPECT_EQ(Text(row.DoneValue), "300 Gold");
    EXPECT_EQ(gold_, 300);
    EXPECT_EQ(PlayData::Inst()->Donation, 1);
    Frames(10);
    EXPECT_EQ(gold_, 300) << "shown, not paid again";
}

TEST_F(UIChatTest, ACounterCardCountsUpToItsTargetThenShowsItsRewardAndLeaves) {
    UIChat& chat = Load({}, {{.id = "hunt", .count = 2, .timeLimit = 30, .gold = "50"}});
    WorldMain::GetHooks().ChatAddRequest("StageStart", "ALL");
    Frames(1);
    ASSERT_EQ(chat.RequestItems().size(), 1u);
    UIItemChat& card = *chat.RequestItems().front();
    EXPECT_TRUE(Shown(card.RectRequest.get()));
    EXPECT_EQ(Text(card.RequestCondition), "0/2");
    EXPECT_EQ(Text(card.RequestTimer), "30s");
    EXPECT_TRUE(Shown(card.NewRequest.get())) << "a new card flashes";
    EXPECT_LE(chat.NodeChat->anchoredPosition().y, -66.0f) << "the lines move below the card";

    EnemyChar::GetHooks().ChatCountUpRequest("Monster", "0", 1);
    Frames(1);
    EXPECT_EQ(Text(card.RequestCondition), "1/2");
    EXPECT_FLOAT_EQ(card.RequestProgressBar->fillAmount(), 0.5f);
    // The second count reaches the target of 2, and the next frame swaps the request panel for the
    // reward panel; of the three panels only that one is left shown.
    EnemyChar::GetHooks().ChatCountUpRequest("Monster", "0", 1);
    Frames(1);
    EXPECT_FALSE(Shown(card.RectRequest.get()));
    EXPECT_TRUE(Shown(card.RectDone.get()));
    EXPECT_FALSE(Shown(card.RectFail.get()));
    // Built from two text rows: the success text, then the 50 put into "{0} Gold" with a plus
    // before it.
    EXPECT_EQ(Text(card.DoneValue), "Mission complete!  +50 Gold");
    EXPECT_NE(Text(card.Contents).find("you did it"), std::string::npos) << "the success line replaces the ask";
    EXPECT_EQ(gold_, 50);
    EXPECT_EQ(PlayData::Inst()->Request, 1);

    const float end = engine::Time::time();
    while (engine::Time::time() < end + LiveChat::CardLife + 0.1f) Frames(1);
    EXPECT_TRUE(chat.RequestItems().empty());
    EXPECT_FLOAT_EQ(chat.NodeChat->anchoredPosition().y, 0.0f) << "and back up once it left";
    EXPECT_FLOAT_EQ(chat.NodeChat->sizeDelta().y, 250.0f);
}

TEST_F(UIChatTest, ANoDamageCardFailsOnThePlayersHit) {
    UIChat& chat = Load({}, {{.id = "careful", .type = "NoDamage", .count = 10, .timeLimit = 10}});
    chat.AddRequest(eLiveCondition::StageStart, "ALL");
    Frames(1);
    ASSERT_EQ(chat.RequestItems().size(), 1u);
    UIItemChat& card = *chat.RequestItems().front();
    EXPECT_EQ(card.State, UIItemChat::eState::RequestTimer);
    // The hit comes after a single frame, long before the 10 s limit, so the card fails because of
    // the hook and not because time ran out. The hook names the request's type, not its id.
    MainCharHooks::Get().ChatFailRequest(eRequestType::NoDamage);
    Frames(1);
    EXPECT_TRUE(Shown(card.RectFail.get()));
    EXPECT_EQ(Text(card.FailValue), "Mission failed");
    EXPECT_NE(Text(card.Contents).find("so close"), std::string::npos);
    // A failed request is not added to the run's count, whereas the finished one in the counter
    // card test raised it to 1.
    EXPECT_EQ(PlayData::Inst()->Request, 0);
}

TEST_F(UIChatTest, LevellingFromThreeToFiveCountsTheLevelFiveRequestNotTheLevelFour) {
    // Both targets are 2, so a single count finishes neither request and both can still be asked
    // for their count below.
    UIChat& chat = Load({}, {{.id = "lv4", .type = "Lv", .requestValue = "4", .count = 2},
                             {.id = "lv5", .type = "Lv", .requestValue = "5", .count = 2}});
    chat.AddRequest(eLiveCondition::StageStart, "ALL");
    Frames(1);
    ASSERT_EQ(chat.RequestItems().size(), 2u);
    // Only the level reached counts: 5 matches lv5, the 4 passed on the way matches nothing, and a
    // gain of two levels adds 1, not 2.
    PlayDataHooks::LevelUp.Call(3, 5);  // one gain of two levels
    EXPECT_EQ(chat.GetRequestCount("lv5"), 1);
    EXPECT_EQ(chat.GetRequestCount("lv4"), 0);
}

TEST(UIItemChatRules, TheFlashBlinksTenLegsThenFadesAndProgressIsWholeSteps) {
    struct Case {
        float t;
        float alpha;
    };
    // Each leg lasts 0.25 s and runs straight between 1 and 0.3: halfway through the first, at
    // 0.125 s, it is 0.65. The ninth leg ends low at 2.25 s, the tenth ends high at 2.5 s, and the
    // fade then takes 0.5 s, so 2.75 s gives 0.5.
    for (const Case c : {Case{0.0f, 1.0f}, Case{0.125f, 0.65f}, Case{0.25f, 0.3f}, Case{0.5f, 1.0f}, Case{2.25f, 0.3f},
                         Case{2.5f, 1.0f}, Case{2.75f, 0.5f}, Case{3.0f, 0.0f}}) {
        EXPECT_NEAR(UIItemChat::FlashAlpha(c.t), c.alpha, 1e-4f) << "t " << c.t;
    }
    // 2.9 is cut down to 2, not rounded to 3, and the bar uses the same whole step: 2 / 10 is 0.2,
    // not 0.29.
    EXPECT_EQ(UIItemChat::ProgressText(2.9f, 10.0f), "2/10");
    EXPECT_FLOAT_EQ(UIItemChat::ProgressFill(2.9f, 10.0f), 0.2f);
    EXPECT_FLOAT_EQ(UIItemChat::ProgressFill(3.0f, 0.0f), 0.0f) << "no target: an empty bar";
}

}  // namespace
