/*
 * Reads chat message rows by index or message id and unpacks one row into its timed messages.
 * Several rows may share a message id: Get collects them and GetRand picks one from that list.
 * GetMsgData then takes the chosen row and a position from 0 to 9, and returns no value when that
 * position holds no message. Without the table, the lookups give null or an empty list.
 */
#include "data/MSG_INFO.h"

#include "core/UtilRandom.h"
#include "data/DataManager.h"

MsgInfoTable* MSG_INFO::Table() {
    return DataManager::Find<MsgInfoTable>();
}

int MSG_INFO::Total() {
    const MsgInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const MsgInfo* MSG_INFO::Get(int index) {
    const MsgInfoTable* table = Table();
    return table ? table->GetData(index, false) : nullptr;
}

std::vector<const MsgInfo*> MSG_INFO::Get(std::string_view msgID) {
    std::vector<const MsgInfo*> rows;
    if (const MsgInfoTable* table = Table()) {
        for (const MsgInfo& row : table->DataList()) {
            if (row.MsgID() == msgID) {
                // Points at the table's own row, so the list must not outlive the table.
                rows.push_back(&row);
            }
        }
    }
    return rows;
}

const MsgInfo* MSG_INFO::GetRand(std::string_view msgID) {
    const std::vector<const MsgInfo*> rows = Get(msgID);
    // Returns before the pick, so an unknown message id makes no random draw.
    if (rows.empty()) {
        return nullptr;
    }
    return Util::Rand(rows);
}

// Position n reads the columns numbered n + 1. The first switch finds the delay and the second
// builds the message, so the delay test is written once for positions 1 to 9.
std::optional<ChatMsgData> MSG_INFO::GetMsgData(const MsgInfo& data, int index) {
    float delay = 0.0f;
    switch (index) {
        // The first message has no delay column, so it is built at once with delay 0 and skips the
        // test below.
        case 0: return ChatMsgData::Create(data.Msg1CharImage(), data.Msg1StringID(), 0.0f);
        case 1: delay = data.Msg2Delay; break;
        case 2: delay = data.Msg3Delay; break;
        case 3: delay = data.Msg4Delay; break;
        case 4: delay = data.Msg5Delay; break;
        case 5: delay = data.Msg6Delay; break;
        case 6: delay = data.Msg7Delay; break;
        case 7: delay = data.Msg8Delay; break;
        case 8: delay = data.Msg9Delay; break;
        case 9: delay = data.Msg10Delay; break;
        default: return std::nullopt;
    }
    // A later message exists only with a positive delay: position 3 with a Msg4Delay of 0 gives no
    // value, whatever its text column holds.
    if (!(delay > 0.0f)) {
        return std::nullopt;
    }
    switch (index) {
        case 1: return ChatMsgData::Create(data.Msg2CharImage(), data.Msg2StringID(), delay);
        case 2: return ChatMsgData::Create(data.Msg3CharImage(), data.Msg3StringID(), delay);
        case 3: return ChatMsgData::Create(data.Msg4CharImage(), data.Msg4StringID(), delay);
        case 4: return ChatMsgData::Create(data.Msg5CharImage(), data.Msg5StringID(), delay);
        case 5: return ChatMsgData::Create(data.Msg6CharImage(), data.Msg6StringID(), delay);
        case 6: return ChatMsgData::Create(data.Msg7CharImage(), data.Msg7StringID(), delay);
        case 7: return ChatMsgData::Create(data.Msg8CharImage(), data.Msg8StringID(), delay);
        case 8: return ChatMsgData::Create(data.Msg9CharImage(), data.Msg9StringID(), delay);
        // Only position 9 arrives here, since the first switch has already returned for 0 and for
        // positions out of range.
        default: return ChatMsgData::Create(data.Msg10CharImage(), data.Msg10StringID(), delay);
    }
}
