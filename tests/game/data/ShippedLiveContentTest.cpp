// The shipped audience: every chat and request row names messages that exist, every message
// line has its text and a sender with an avatar and a handle, and every request kind the
// fight counts is asked for.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DataTestSupport.h"
#include "data/DataManager.h"
#include "data/ITEM_INFO.h"
#include "data/LIVEREQUEST_INFO.h"
#include "data/LIVE_INFO.h"
#include "data/MSG_INFO.h"
#include "data/SPRITE_INFO.h"
#include "data/records/TextData.h"

namespace {

// Checks the live chat and live request tables against the message, text, sprite and item tables
// that they refer to by ID. The fixture member is built before the test body and destroyed after
// it, so lookups belong inside the test. One helper follows a message ID to its rows and then to
// the lines of those rows. The test feeds it the message columns of both tables and gathers the
// request types it meets on the way.
class ShippedLiveContentTest : public ::testing::Test {
protected:
    data_test::ShippedTables shipped;

    // An empty ID and "0" both mean that the row has no message, so they pass without a lookup.
    static void ExpectMessages(const std::string& row, const std::string& msgID) {
        if (msgID.empty() || msgID == "0") return;
        const auto rows = MSG_INFO::Get(msgID);
        EXPECT_FALSE(rows.empty()) << row << " names message " << msgID << ", which has no row";
        for (const MsgInfo* msg : rows) {
            for (int i = 0; i < 10; ++i) {
                // The first index without a line ends the row: one with three lines is read at 0,
                // 1 and 2 and left at 3. Failure texts count from 1.
                const std::optional<ChatMsgData> line = MSG_INFO::GetMsgData(*msg, i);
                if (!line) break;
                EXPECT_TRUE(DataManager::Find<TextDataTable>()->Valid(line->StringID))
                    << msgID << " line " << i + 1 << ": no text " << line->StringID;
                EXPECT_FALSE(line->CharImage.empty()) << msgID << " line " << i + 1 << " has no sender";
                // every sender shows its avatar under its own handle
                EXPECT_NE(SPRITE_INFO::Get(line->CharImage), nullptr) << msgID << ": no sprite row " << line->CharImage;
                EXPECT_TRUE(DataManager::Find<TextDataTable>()->Valid("txt_" + line->CharImage))
                    << msgID << ": no handle for " << line->CharImage;
            }
        }
    }
};

TEST_F(ShippedLiveContentTest, RowsNameMessagesWithTextsAndValidRewards) {
    // The loops below pass trivially on an empty table, hence the demand for rows first.
    ASSERT_GT(LIVE_INFO::Total(), 0);
    ASSERT_GT(LIVEREQUEST_INFO::Total(), 0);
    for (const LiveInfo& row : LIVE_INFO::Table()->DataList()) {
        ExpectMessages(row.LiveID(), row.MsgID());
        ExpectMessages(row.LiveID(), row.DonationMsgID());
        // A donation item is optional, but once one is named its count must be at least 1.
        if (!row.DonationItemID().empty()) {
            EXPECT_TRUE(ITEM_INFO::Valid(row.DonationItemID())) << row.LiveID();
            EXPECT_GE(row.DonationItemNum(), 1) << row.LiveID();
        }
    }
    std::set<eRequestType> asked;
    for (const LiveRequestInfo& row : LIVEREQUEST_INFO::Table()->DataList()) {
        ExpectMessages(row.LiveRequestID(), row.MsgID());
        ExpectMessages(row.LiveRequestID(), row.SuccessMsgID());
        ExpectMessages(row.LiveRequestID(), row.FailMsgID());
        EXPECT_GT(row.TimeLimit(), 0) << row.LiveRequestID() << " would end as it opens";
        if (!row.RewardItemID().empty()) {
            EXPECT_TRUE(ITEM_INFO::Valid(row.RewardItemID())) << row.LiveRequestID();
            EXPECT_GE(row.RewardItemNum(), 1) << row.LiveRequestID();
        }
        asked.insert(row.RequestType);
    }
    // The reverse direction: these types must each occur in some row. The enum is cast because a
    // scoped enum has no stream output.
    for (eRequestType type : {eRequestType::Lv, eRequestType::Monster, eRequestType::KillChain, eRequestType::NoDamage,
                              eRequestType::GrenadeKill, eRequestType::MonsterType}) {
        EXPECT_TRUE(asked.contains(type)) << "no request asks for " << static_cast<int>(type);
    }
}

}  // namespace
