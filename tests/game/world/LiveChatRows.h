#pragma once
// Rows of the live chat's three tables for fixtures: a chat row, a request row and a message
// row, each with only the cells a case is about.

#include <string>
#include <utility>
#include <vector>

#include "../data/DataTestSupport.h"

namespace live_chat_test {

// A chat row with only the cells a case is about.
struct ChatRow {
    std::string id;
    std::string condition = "Kill";
    std::string value = "1";
    std::string chance = "1";
    int limit = 0;
    int gameLimit = 0;
    std::string coolTime = "0";
    int chatUserMin = 1;
    int chatUserMax = 1;
    std::string msgID;
    std::string donationChance = "0";
    std::string donationGold;
    std::string donationItem;
    std::string donationItemNum;
    std::string donationMsgID;
    int viewer = 0;
    int like = 0;

    std::string Text() const {
        return data_test::Row(27, {{0, id},
                                   {1, condition},
                                   {2, value},
                                   {3, chance},
                                   {7, coolTime},
                                   {8, std::to_string(gameLimit)},
                                   {9, std::to_string(limit)},
                                   {10, std::to_string(chatUserMin)},
                                   {11, std::to_string(chatUserMax)},
                                   {12, msgID},
                                   {13, donationChance},
                                   {14, donationGold},
                                   {15, donationGold},
                                   {20, donationItem},
                                   {21, donationItemNum},
                                   {22, donationMsgID},
                                   {23, std::to_string(viewer)},
                                   {24, std::to_string(viewer)},
                                   {25, std::to_string(like)},
                                   {26, std::to_string(like)}});
    }
};

// A request row, opened at once (no delay), with a gold or item reward.
struct RequestRow {
    std::string id;
    std::string type = "Monster";
    std::string condition = "StageStart";
    std::string value = "ALL";
    std::string requestValue = "0";  // what the progress events must carry
    int count = 3;
    int timeLimit = 30;
    std::string gold = "5";
    std::string item;
    std::string itemNum;

    std::string Text() const {
        return data_test::Row(25, {{0, id},
                                   {1, condition},
                                   {2, value},
                                   {3, "1"},
                                   {10, "ask"},
                                   {11, "won"},
                                   {12, "lost"},
                                   {13, type},
                                   {14, requestValue},
                                   {15, std::to_string(count)},
                                   {16, std::to_string(timeLimit)},
                                   {17, gold},
                                   {18, gold},
                                   {23, item},
                                   {24, itemNum}});
    }
};

// A message row of lines (image, text key, delay before it; the first delay is not used).
inline std::string MsgRow(int index, const std::string& msgID, const std::vector<std::pair<std::string, float>>& lines) {
    std::vector<std::pair<std::size_t, std::string>> cells{{0, std::to_string(index)}, {1, msgID}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t base = i == 0 ? 3 : 5 + 3 * (i - 1);
        if (i > 0) cells.emplace_back(base, std::to_string(lines[i].second));
        cells.emplace_back(i == 0 ? base : base + 1, "chatter");
        cells.emplace_back(i == 0 ? base + 1 : base + 2, lines[i].first);
    }
    return data_test::Row(32, cells);
}

}  // namespace live_chat_test
