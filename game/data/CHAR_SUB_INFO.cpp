/*
 * Fetches look rows by id, silently through Get or with a warning through GetRequired, which still
 * returns null for a missing row.
 */
#include "data/CHAR_SUB_INFO.h"

#include <string>

#include "data/TableAccess.h"
#include "engine/base/Log.h"

CharSubInfoTable* CHAR_SUB_INFO::Table() {
    return DataManager::Find<CharSubInfoTable>();
}

int CHAR_SUB_INFO::Total() {
    return table_access::Total<CharSubInfoTable>();
}

const CharSubInfo* CHAR_SUB_INFO::Get(std::string_view id) {
    return table_access::Get<CharSubInfoTable>(id);
}

const CharSubInfo* CHAR_SUB_INFO::GetRequired(std::string_view owner, std::string_view id) {
    const CharSubInfo* sub = Get(id);
    if (sub == nullptr) {
        // Owner and id are part of the log key, so one missing row does not silence the warning
        // for another.
        const std::string what = std::string(owner) + " " + std::string(id);
        engine::Log::Once(engine::LogLevel::Warning, "CHAR_SUB_INFO.GetRequired." + what, what + " has no look row");
    }
    return sub;
}
