/*
 * Answers questions about challenge rows, by key in Get and otherwise by scanning the table. A
 * character's rows are found by turning its id into a number with Scope and comparing that with
 * ChallengeType. The reward lookups first check the id against the item or character table.
 * Nothing is cached between calls.
 */
#include "data/CHALLENGE_INFO.h"

#include "core/ExtensionCells.h"
#include "data/CHAR_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/TableAccess.h"

ChallengeInfoTable* CHALLENGE_INFO::Table() {
    return DataManager::Find<ChallengeInfoTable>();
}

int CHALLENGE_INFO::Total() {
    return table_access::Total<ChallengeInfoTable>();
}

const ChallengeInfo* CHALLENGE_INFO::Get(std::string_view id) {
    return table_access::Get<ChallengeInfoTable>(id);
}

bool CHALLENGE_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}

// Callers compare this number with ChallengeType cast to int, so a character id needs no named
// enum member.
int CHALLENGE_INFO::Scope(std::string_view charID) {
    return Extension::ToInt32(charID);
}

std::vector<std::string> CHALLENGE_INFO::GetValues(std::string_view charID, eMissionType type, float min) {
    std::vector<std::string> values;
    const int scope = Scope(charID);
    if (const ChallengeInfoTable* table = Table()) {
        for (const ChallengeInfo& row : table->DataList()) {
            // With min 5, a row of "5" is left out and a row of "6" is kept. The list gets the
            // cell's text and not the parsed number, so an entry can be handed to Confirm, which
            // compares text.
            if (static_cast<int>(row.ChallengeType) == scope && row.MissionType == type &&
                Extension::ToSingle(row.MissionValue()) > min) {
                values.push_back(row.MissionValue());
            }
        }
    }
    return values;
}

const ChallengeInfo* CHALLENGE_INFO::FindByItemID(std::string_view itemID) {
    if (!ITEM_INFO::Valid(itemID)) {
        return nullptr;
    }
    return table_access::First<ChallengeInfoTable>([itemID](const ChallengeInfo& row) { return row.RewardItemID() == itemID; });
}

const ChallengeInfo* CHALLENGE_INFO::FindByCharID(std::string_view charID) {
    if (!CHAR_INFO::Valid(charID)) {
        return nullptr;
    }
    return table_access::First<ChallengeInfoTable>([charID](const ChallengeInfo& row) { return row.RewardCharID() == charID; });
}

bool CHALLENGE_INFO::Confirm(eMissionType type, std::string_view value) {
    return table_access::First<ChallengeInfoTable>([type, value](const ChallengeInfo& row) {
               return row.ChallengeType == eChallengeType::ALL && row.MissionType == type &&
                      row.MissionValue() == value;
           }) != nullptr;
}

bool CHALLENGE_INFO::Confirm(std::string_view charID, eMissionType type, std::string_view value) {
    const int scope = Scope(charID);
    return table_access::First<ChallengeInfoTable>([scope, type, value](const ChallengeInfo& row) {
               // This is text equality, unlike the numeric test in GetValues: "5" does not match
               // "5.0".
               return static_cast<int>(row.ChallengeType) == scope && row.MissionType == type &&
                      row.MissionValue() == value;
           }) != nullptr;
}

const ChallengeInfo* CHALLENGE_INFO::GetByGPGS(std::string_view id) {
    // Without this test an empty id would match the first row whose GPGSID is empty.
    if (id.empty()) {
        return nullptr;
    }
    return table_access::First<ChallengeInfoTable>([id](const ChallengeInfo& row) { return row.GPGSID() == id; });
}
