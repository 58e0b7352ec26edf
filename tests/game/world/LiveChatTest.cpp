// The live chat's rules on a small fixture with a seeded generator: limits and cool-downs,
// viewer growth and its floor, lines and conversations, donations and viewer requests.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../data/DataTestSupport.h"
#include "LiveChatRows.h"
#include "core/SecureConverter.h"
#include "data/LiveRewardHooks.h"
#include "data/records/ItemInfo.h"
#include "data/records/TextData.h"
#include "engine/base/Random.h"
#include "support/ScriptedRandom.h"
#include "world/LiveChat.h"

namespace {

using live_chat_test::ChatRow;
using live_chat_test::MsgRow;
using live_chat_test::RequestRow;
using testing_support::ScopedSharedRandom;

// Stands in for the profile and the clock that LiveChat works on. Time moves only when a test sets
// it, and whatever the chat reports is kept in public fields for the checks.
class TestHost : public LiveChat::Host {
public:
    float Now() const override { return now; }
    int PlayCount() const override { return playCount; }
    UserLiveCounter& LifetimeCounter() override { return lifetime; }
    int Viewer() const override { return viewer; }
    void SetViewer(int v) override { viewer = v; }
    int Like() const override { return like; }
    void SetLike(int l) override { like = l; }
    void AddDonation() override { ++donations; }
    void AddRequest() override { ++requests; }
    // Keeps the notice alone; the second text is dropped, so no test here can check it.
    void Announce(std::string_view notice, std::string_view) override { notices.emplace_back(notice); }

    float now = 0.0f;
    // A fixed play count, the same for every test.
    int playCount = 10;
    // Lives in the host and not in the chat, so it carries over when a test builds a second
    // LiveChat on the same host.
    UserLiveCounter lifetime;
    int viewer = 0;
    int like = 0;
    int donations = 0;
    int requests = 0;
    std::vector<std::string> notices;
};

// One item with the id "potion" and its name key, the other cells left empty. Donation and request
// rows name this id as their reward.
constexpr const char* kItemRow = "potion|txt_potion||||||||||||||||||||||||||||||||||";
// The readable text stands in the third cell and is what the expected rewards show; the single
// letters only fill the other cells. The {0} and {1} are filled in when a reward is shown: "{0}
// x{1}" with Potion and 3 gives "Potion x3", and "+{0} gold" with 5 gives "+5 gold".
constexpr const char* kTexts =
    "txt_potion|p|Potion|p|p|p|p|p|p|p|p|p|p\n"
    "txt_item_count|i|{0} x{1}|i|i|i|i|i|i|i|i|i|i\n"
    "txt_num_gold|g|+{0} gold|g|g|g|g|g|g|g|g|g|g";

// Gives each test its own host, tables and seeded generator, and catches paid rewards in gold_ and
// items_. A test first calls Load, then builds its LiveChat on host_, and moves time with At.
class LiveChatTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecureConverter::XorCode();
        // The hooks are shared by the whole program and these lambdas hold this fixture's address,
        // so TearDown has to empty them before the fixture is destroyed.
        LiveRewardHooks::AddRunGold = [this](int g) { gold_ += g; };
        LiveRewardHooks::AddItem = [this](const std::string& id, int num) {
            items_.push_back(id + " x" + std::to_string(num));
        };
    }
    void TearDown() override {
        LiveRewardHooks::AddRunGold = {};
        LiveRewardHooks::AddItem = {};
    }

    // Builds the chat, request, message, item and text tables from the given rows. A second call
    // in the same test replaces the tables of the first, so a LiveChat should be built after the
    // Load whose rows it is to use.
    void Load(const std::vector<ChatRow>& chat, const std::vector<RequestRow>& requests = {},
              const std::vector<std::string>& msgs = {}) {
        std::string chatText, requestText, msgText;
        // Rows are joined by a line break, with none before the first, so that no empty row comes
        // in. No rows at all give an empty text.
        for (const ChatRow& r : chat) chatText += (chatText.empty() ? "" : "\n") + r.Text();
        for (const RequestRow& r : requests) requestText += (requestText.empty() ? "" : "\n") + r.Text();
        std::vector<std::string> allMsgs = msgs;
        // RequestRow names "ask", "won" and "lost" as its messages, so these three are added to
        // every table and a test with requests need not list them.
        allMsgs.push_back(MsgRow(900, "ask", {{"txt_ask", 0}}));
        allMsgs.push_back(MsgRow(901, "won", {{"txt_won", 0}}));
        allMsgs.push_back(MsgRow(902, "lost", {{"txt_lost", 0}}));
        for (const std::string& m : allMsgs) msgText += (msgText.empty() ? "" : "\n") + m;
        tables_.emplace(data_test::Tables(data_test::TableFromRows<LiveInfoTable>(chatText),
                                          data_test::TableFromRows<LiveRequestInfoTable>(requestText),
                                          data_test::TableFromRows<MsgInfoTable>(msgText),
                                          data_test::TableFromRows<ItemInfoTable>(kItemRow),
                                          data_test::TableFromRows<TextDataTable>(kTexts)));
    }

    // Sets the clock and runs a single Update. The moments between two calls are skipped, so a
    // test that wants to see a step at a certain time must stop there.
    void At(LiveChat& chat, float now) {
        host_.now = now;
        chat.Update();
    }

    // Text keys in the order the chat holds its lines, which is newest first.
    std::vector<std::string> LineKeys(const LiveChat& chat) const {
        std::vector<std::string> keys;
        for (const ChatLine& line : chat.Lines()) keys.push_back(line.Msg.StringID);
        return keys;
    }

    // A fixed seed keeps every roll the same from run to run. It must be declared before scope_,
    // which takes a reference to it.
    engine::XorShiftRandom rng_{41};
    ScopedSharedRandom scope_{rng_};
    std::optional<data_test::ScopedTables> tables_;
    TestHost host_;
    int gold_ = 0;
    std::vector<std::string> items_;
};

// Follows one row with a run limit of 2 and a cool-down of 10 s, and one with a lifetime limit of
// 1. Each row adds one viewer when it fires, so the viewer count tells how many got through.
TEST_F(LiveChatTest, LimitsRunLimitsAndCoolDownsAreTestedInThatOrder) {
    Load({{.id = "once", .value = "life", .limit = 1, .viewer = 1},
          {.id = "twice", .value = "run", .gameLimit = 2, .coolTime = "10", .viewer = 1}});
    {
        // The inner block ends the first run's chat; host_ stays, with its lifetime counts and
        // viewers.
        LiveChat chat(host_);
        chat.Add(eLiveCondition::Kill, "run");
        host_.now = 1.0f;
        chat.Add(eLiveCondition::Kill, "run");  // dropped by its cool-down, after using its run limit
        EXPECT_EQ(chat.GameLiveCounter().Get("twice"), 2);
        // 20 s is well past the cool-down of 10 s, so only the run limit can hold the row back
        // here.
        host_.now = 20.0f;
        chat.Add(eLiveCondition::Kill, "run");  // the run limit is spent
        EXPECT_EQ(host_.viewer, 1);

        chat.Add(eLiveCondition::Kill, "life");
        chat.Add(eLiveCondition::Kill, "life");
        EXPECT_EQ(host_.viewer, 2);
    }
    LiveChat nextRun(host_);
    nextRun.Add(eLiveCondition::Kill, "run");
    nextRun.Add(eLiveCondition::Kill, "life");
    EXPECT_EQ(host_.viewer, 3) << "a new run has its own run limit, not a new lifetime";
    EXPECT_EQ(host_.lifetime.Get("once"), 1);
    EXPECT_EQ(host_.lifetime.Get("twice"), 0) << "a row without a lifetime limit is not counted in the profile";
}

// A fall stops at 50 only if the count stood at 50 or more before: 60 - 20 would be 40 and becomes
// 50, while 40 - 20 stays 20. The second half checks which viewer rows a rise sets off.
TEST_F(LiveChatTest, ViewersFloorAtFiftyOnceReachedAndOnlyARiseFiresViewerRows) {
    struct Case {
        int from;
        int growth;
        int to;
    };
    for (const Case c : {Case{60, -20, 50}, Case{40, -20, 20}, Case{50, -1, 50}, Case{10, 5, 15}}) {
        SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.growth));
        Load({{.id = "grow", .viewer = c.growth}});
        host_.viewer = c.from;
        LiveChat chat(host_);
        chat.Add(eLiveCondition::Kill, "1");
        EXPECT_EQ(host_.viewer, c.to);
    }

    // The two rows answer to different values, so each Add moves the count one way only.
    std::vector<ChatRow> rows{{.id = "up", .value = "up", .viewer = 30}, {.id = "down", .value = "down", .viewer = -30}};
    for (const char* v : {"89", "90", "100", "120", "121"}) {
        // The run limit gives each of these rows a count to read back. They add no viewers
        // themselves, so the total stays at 120.
        rows.push_back({.id = std::string("v") + v, .condition = "Viewer", .value = v, .gameLimit = 1});
    }
    Load(rows);
    host_.viewer = 90;
    LiveChat chat(host_);
    chat.Add(eLiveCondition::Kill, "up");
    EXPECT_EQ(host_.viewer, 120);
    std::vector<std::string> fired;
    for (const char* id : {"v89", "v90", "v100", "v120", "v121"}) {
        if (chat.GameLiveCounter().Get(id) > 0) fired.emplace_back(id);
    }
    // A rise from 90 to 120 takes in both of its ends: 90 and 120 fire, 89 and 121 do not.
    EXPECT_EQ(fired, (std::vector<std::string>{"v90", "v100", "v120"}));
    chat.Add(eLiveCondition::Kill, "down");
    EXPECT_EQ(host_.viewer, 90);
    EXPECT_EQ(chat.GameLiveCounter().Get("v89"), 0) << "a fall crosses no threshold";
}

// "at10" adds no viewers, so when it fires the count goes from 10 to 10. As both ends of a rise
// count, taking that for a rise would match the row again without end; it has no limit or
// cool-down to stop it.
TEST_F(LiveChatTest, ARowFiringOnTheCountItLeavesUnchangedDoesNotFireItselfAgain) {
    Load({{.id = "start", .value = "go", .viewer = 10}, {.id = "at10", .condition = "Viewer", .value = "10"}});
    LiveChat chat(host_);
    chat.Add(eLiveCondition::Kill, "go");
    EXPECT_EQ(host_.viewer, 10);
}

// Eight rows share the message id "crowd" but "solo" has only one, though it asks for two or three
// chatters.
TEST_F(LiveChatTest, ChattersAreDistinctMessageRowsAndTheEighthLineLeavesSeven) {
    std::vector<std::string> msgs;
    for (int i = 0; i < 8; ++i) msgs.push_back(MsgRow(i, "crowd", {{"txt_" + std::to_string(i), 0}}));
    msgs.push_back(MsgRow(20, "solo", {{"txt_solo", 0}}));
    Load({{.id = "crowd", .value = "crowd", .chatUserMin = 8, .chatUserMax = 8, .msgID = "crowd"},
          {.id = "solo", .value = "solo", .chatUserMin = 2, .chatUserMax = 3, .msgID = "solo"}},
         {}, msgs);
    LiveChat chat(host_);
    chat.Add(eLiveCondition::Kill, "solo");
    At(chat, 0.0f);
    EXPECT_EQ(LineKeys(chat), std::vector<std::string>{"txt_solo"}) << "the rows run out after one";

    chat.Add(eLiveCondition::Kill, "crowd");
    At(chat, 1.0f);
    // The solo line and eight of the crowd make nine; the two oldest go and seven stay.
    EXPECT_EQ(chat.Lines().size(), 7u);
    // Sorted so that equal keys would stand side by side for adjacent_find.
    std::vector<std::string> keys = LineKeys(chat);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << "no row is taken twice";
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "txt_solo"), keys.end()) << "the oldest line went first";

    // These lines came at 1.0, so their 8 s end at 9.0 and not before.
    At(chat, 8.9f);
    EXPECT_EQ(chat.Lines().size(), 7u);
    At(chat, 9.0f);
    EXPECT_TRUE(chat.Lines().empty()) << "each line stands 8 s";
}

// Each delay counts from the line before it: the second comes at 2.0 and the third at 2.0 + 1.5 =
// 3.5. The checks at 1.9 and 3.4 show that neither comes early.
TEST_F(LiveChatTest, AThreeLineConversationShowsItsLinesAtItsDelays) {
    Load({{.id = "talk", .msgID = "talk"}}, {},
         {MsgRow(1, "talk", {{"txt_a", 0}, {"txt_b", 2.0f}, {"txt_c", 1.5f}})});
    LiveChat chat(host_);
    chat.Add(eLiveCondition::Kill, "1");
    At(chat, 0.0f);
    EXPECT_EQ(LineKeys(chat), std::vector<std::string>{"txt_a"});
    At(chat, 1.9f);
    EXPECT_EQ(chat.Lines().size(), 1u);
    At(chat, 2.0f);
    EXPECT_EQ(LineKeys(chat), (std::vector<std::string>{"txt_b", "txt_a"}));
    At(chat, 3.4f);
    EXPECT_EQ(chat.Lines().size(), 2u);
    At(chat, 3.5f);
    EXPECT_EQ(LineKeys(chat), (std::vector<std::string>{"txt_c", "txt_b", "txt_a"}));
}

// The gift row has a donation message but no chat message, so the one line on screen is the
// donation. The silent row has gold but no donation message.
TEST_F(LiveChatTest, ADonationGrantsItsItemWithItsCountOnceAndShowsTheCount) {
    Load({{.id = "gift", .donationChance = "1", .donationItem = "potion", .donationItemNum = "3",
           .donationMsgID = "thanks"},
          {.id = "silent", .value = "silent", .donationChance = "1", .donationGold = "9", .viewer = 4}},
         {}, {MsgRow(1, "thanks", {{"txt_thanks", 0}})});
    LiveChat chat(host_);
    chat.Add(eLiveCondition::Kill, "1");
    At(chat, 0.0f);
    // A second Update, to show that the item is not granted again.
    At(chat, 1.0f);
    ASSERT_EQ(chat.Lines().size(), 1u);
    EXPECT_TRUE(chat.Lines().front().IsDonation);
    EXPECT_EQ(chat.Lines().front().Reward, "Potion x3");
    EXPECT_EQ(items_, std::vector<std::string>{"potion x3"});
    EXPECT_EQ(host_.donations, 1);
    EXPECT_EQ(host_.notices, std::vector<std::string>{"txt_received_donation"});

    chat.Add(eLiveCondition::Kill, "silent");
    At(chat, 2.0f);
    EXPECT_EQ(host_.donations, 1) << "a donation without a message pays nothing";
    EXPECT_EQ(gold_, 0);
    EXPECT_EQ(host_.viewer, 4) << "its viewers still come";
}

// All three rows match the event, but only two requests may be open at a time. Waiting requests,
// running cards and ended cards still on screen all take up a place.
TEST_F(LiveChatTest, TwoRequestsBlockAThirdUntilACardHasLeft) {
    Load({}, {{.id = "r1"}, {.id = "r2"}, {.id = "r3"}});
    LiveChat chat(host_);
    chat.AddRequest(eLiveCondition::StageStart, "ALL");
    EXPECT_EQ(chat.PendingRequests(), 2);
    chat.AddRequest(eLiveCondition::StageStart, "ALL");
    EXPECT_EQ(chat.PendingRequests(), 2) << "pending requests count";
    At(chat, 0.0f);
    ASSERT_EQ(chat.Cards().size(), 2u);

    const std::string first = chat.Cards().back().RequestData->LiveRequestID();
    // Both cards ask for the same type and value, so this one call brings both to their target of
    // 3. The result and the reward come with the next Update, which is why the counter still reads
    // 3 here.
    chat.CountUpRequest(eRequestType::Monster, "0", 3);
    EXPECT_EQ(chat.GetRequestCount(first), 3);
    At(chat, 1.0f);
    EXPECT_FALSE(chat.Cards()[0].IsProgressRequest);
    EXPECT_TRUE(chat.Cards()[0].Succeeded);
    EXPECT_EQ(chat.Cards()[0].Msg.StringID, "txt_won");
    EXPECT_EQ(chat.Cards()[0].Reward, "+5 gold");
    // Two cards at 5 gold each.
    EXPECT_EQ(gold_, 10);
    EXPECT_EQ(host_.requests, 2);
    EXPECT_EQ(chat.GetRequestCount(first), 0) << "the counter is removed with the result";

    chat.AddRequest(eLiveCondition::StageStart, "ALL");
    EXPECT_EQ(chat.PendingRequests(), 0) << "ended cards still on screen count";
    At(chat, 9.0f);
    EXPECT_TRUE(chat.Cards().empty());
    chat.AddRequest(eLiveCondition::StageStart, "ALL");
    EXPECT_EQ(chat.PendingRequests(), 2);
}

// This type runs on time: its progress is the seconds gone by, and reaching the end is a success.
// A hit ends it at once, without waiting for an Update.
TEST_F(LiveChatTest, ANoDamageRequestFailsOnAHitAndSucceedsAtItsTimeOut) {
    Load({}, {{.id = "safe", .type = "NoDamage", .count = 10, .timeLimit = 10}});
    LiveChat chat(host_);
    chat.AddRequest(eLiveCondition::StageStart, "ALL");
    At(chat, 0.0f);
    ASSERT_EQ(chat.Cards().size(), 1u);
    EXPECT_EQ(chat.Cards()[0].State, ChatRequestCard::eState::RequestTimer);
    At(chat, 4.0f);
    EXPECT_FLOAT_EQ(chat.Progress(chat.Cards()[0]), 4.0f);
    chat.FailRequest(eRequestType::Monster);
    EXPECT_TRUE(chat.Cards()[0].IsProgressRequest) << "another type is not failed";
    chat.FailRequest(eRequestType::NoDamage);
    EXPECT_FALSE(chat.Cards()[0].Succeeded);
    EXPECT_EQ(chat.Cards()[0].Msg.StringID, "txt_lost");
    At(chat, 10.0f);
    EXPECT_FALSE(chat.Cards()[0].Succeeded) << "a failed card does not succeed at its time-out";
    EXPECT_EQ(host_.notices, (std::vector<std::string>{"txt_received_mission", "txt_mission_fail"}));

    At(chat, 12.0f);
    chat.AddRequest(eLiveCondition::StageStart, "ALL");
    // Turns the waiting request into a card at 12.0, so its 10 s end at 22.0; at 21.9 it must
    // still be running.
    At(chat, 12.0f);
    At(chat, 21.9f);
    EXPECT_TRUE(chat.Cards()[0].IsProgressRequest);
    At(chat, 22.0f);
    EXPECT_TRUE(chat.Cards()[0].Succeeded);
    // The gold and the count of one come from the second card alone; the failed one paid nothing.
    EXPECT_EQ(gold_, 5);
    EXPECT_EQ(host_.requests, 1);
}

// No Update runs between the counting and 5.0, so the chat finds the target met and the time used
// up in the same step. The met target must win.
TEST_F(LiveChatTest, ACountedRequestMeetingItsTargetAtItsTimeOutSucceedsAndItsItemIsGrantedOnce) {
    Load({}, {{.id = "hunt", .type = "MonsterType", .count = 2, .timeLimit = 5, .gold = "", .item = "potion",
               .itemNum = "2"}});
    LiveChat chat(host_);
    chat.AddRequest(eLiveCondition::StageStart, "ALL");
    At(chat, 0.0f);
    chat.CountUpRequest(eRequestType::MonsterType, "Elite", 5);
    EXPECT_EQ(chat.GetRequestCount("hunt"), 0) << "another value is not counted";
    // "0" is the request value that RequestRow sets by default, so this event matches and the one
    // before it does not.
    chat.CountUpRequest(eRequestType::MonsterType, "0", 5);
    EXPECT_EQ(chat.GetRequestCount("hunt"), 2) << "capped at the target";
    At(chat, 5.0f);
    EXPECT_TRUE(chat.Cards()[0].Succeeded);
    EXPECT_EQ(chat.Cards()[0].Reward, "Potion x2");
    // One more Update after the success, to show that the item is not paid twice.
    At(chat, 6.0f);
    EXPECT_EQ(items_, std::vector<std::string>{"potion x2"});
}

// Play fires the GameStart row and sets the 5 s loop going, while the boss loop of 2 s starts with
// AddLoop and carries its own end test.
TEST_F(LiveChatTest, LoopsRollAtTheirPeriodUntilTheirEndTestAnswers) {
    Load({{.id = "tick", .condition = "Loop", .value = "5", .viewer = 1},
          {.id = "start", .condition = "GameStart", .viewer = 100},
          {.id = "boss", .condition = "BossLoop", .value = "2", .like = 1}});
    LiveChat chat(host_);
    chat.Play();
    EXPECT_EQ(host_.viewer, 100);
    bool bossAlive = true;
    // The test returns true once the loop should end. It reads bossAlive by reference, so the
    // variable must live as long as the chat is updated.
    chat.AddLoop(eLiveCondition::BossLoop, [&bossAlive] { return !bossAlive; });
    for (float t : {1.0f, 2.0f, 4.0f, 4.9f, 5.0f, 6.0f}) At(chat, t);
    EXPECT_EQ(host_.viewer, 101);
    EXPECT_EQ(host_.like, 3) << "the boss loop at 2, 4 and 6";
    bossAlive = false;
    // The end test answers at 8.0, so the boss loop adds no more likes; the run's loop comes round
    // again at 10.0 and brings the viewers from 101 to 102.
    for (float t : {8.0f, 10.0f}) At(chat, t);
    EXPECT_EQ(host_.like, 3);
    EXPECT_EQ(host_.viewer, 102) << "the run's loop goes on";
}

}  // namespace
