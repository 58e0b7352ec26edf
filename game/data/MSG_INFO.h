#pragma once
// Reads the chat message scripts: exchanges of up to ten lines, grouped by MsgID.

#include <optional>
#include <string_view>
#include <vector>

#include "data/ChatMsgData.h"
#include "data/records/MsgInfo.h"

class MSG_INFO {
public:
    static MsgInfoTable* Table();
    static int Total();
    static const MsgInfo* Get(int index);
    // Every row of the group, in file order.
    static std::vector<const MsgInfo*> Get(std::string_view msgID);
    // One row of the group picked uniformly; null, without a draw, when the group is empty.
    static const MsgInfo* GetRand(std::string_view msgID);
    // Line index + 1 of the exchange: index 0 is line 1 with delay 0; 1 to 9 are lines 2 to
    // 10 when their delay is above 0 (a delay of 0 or less ends the exchange); else absent.
    static std::optional<ChatMsgData> GetMsgData(const MsgInfo& data, int index);
};
