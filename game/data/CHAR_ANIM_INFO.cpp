/*
 * Collects clip rows by AnimationID with a scan, since several rows can share one id and a keyed
 * lookup gives one.
 */
#include "data/CHAR_ANIM_INFO.h"

#include "data/TableAccess.h"

CharAnimInfoTable* CHAR_ANIM_INFO::Table() {
    return DataManager::Find<CharAnimInfoTable>();
}

int CHAR_ANIM_INFO::Total() {
    return table_access::Total<CharAnimInfoTable>();
}

std::vector<const CharAnimInfo*> CHAR_ANIM_INFO::Get(std::string_view id) {
    return table_access::Where<CharAnimInfoTable>([&](const CharAnimInfo& row) { return row.AnimationID() == id; });
}
