#include "data/CHALLENGE_INFO.h"

#include "core/ExtensionCells.h"
#include "data/DataManager.h"
#include "data/ITEM_INFO.h"

namespace {

template <typename Match>
const ChallengeInfo* FindFirst(Match match) {
    if (const ChallengeInfoTable* table = CHALLENGE_INFO::Table()) {
        for (const ChallengeInfo& row : table->DataList()) {
            if (match(row)) {
                return &row;
            }
        }
    }
    return nullptr;
}

}  // namespace

ChallengeInfoTable* CHALLENGE_INFO::Table() {
    return DataManager::Find<ChallengeInfoTable>();
}

int CHALLENGE_INFO::Total() {
    const ChallengeInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const ChallengeInfo* CHALLENGE_INFO::Get(std::string_view id) {
    const ChallengeInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

bool CHALLENGE_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}

int CHALLENGE_INFO::Scope(std::string_view charID) {
    return Extension::ToInt32(charID);
}

std::vector<std::string> CHALLENGE_INFO::GetValues(std::string_view charID, eMissionType type, float min) {
    std::vector<std::string> values;
    const int scope = Scope(charID);
    if (const ChallengeInfoTable* table = Table()) {
        for (const ChallengeInfo& row : table->DataList()) {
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
    return FindFirst([itemID](const ChallengeInfo& row) { return row.RewardItemID() == itemID; });
}

bool CHALLENGE_INFO::Confirm(eMissionType type, std::string_view value) {
    return FindFirst([type, value](const ChallengeInfo& row) {
               return row.ChallengeType == eChallengeType::ALL && row.MissionType == type &&
                      row.MissionValue() == value;
           }) != nullptr;
}

bool CHALLENGE_INFO::Confirm(std::string_view charID, eMissionType type, std::string_view value) {
    const int scope = Scope(charID);
    return FindFirst([scope, type, value](const ChallengeInfo& row) {
               return static_cast<int>(row.ChallengeType) == scope && row.MissionType == type &&
                      row.MissionValue() == value;
           }) != nullptr;
}

const ChallengeInfo* CHALLENGE_INFO::GetByGPGS(std::string_view id) {
    if (id.empty()) {
        return nullptr;
    }
    return FindFirst([id](const ChallengeInfo& row) { return row.GPGSID() == id; });
}
