/*
 * Gathers the rows that share a SlotID by scanning the table, because one slot set can span
 * several rows.
 */
#include "data/CHAR_SLOT_INFO.h"

#include "data/TableAccess.h"

CharSlotInfoTable* CHAR_SLOT_INFO::Table() {
    return DataManager::Find<CharSlotInfoTable>();
}

int CHAR_SLOT_INFO::Total() {
    return table_access::Total<CharSlotInfoTable>();
}

std::vector<const CharSlotInfo*> CHAR_SLOT_INFO::Get(std::string_view id) {
    return table_access::Where<CharSlotInfoTable>([&](const CharSlotInfo& row) { return row.SlotID() == id; });
}
