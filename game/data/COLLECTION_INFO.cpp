/*
 * Reads collection rows by key and gathers a row's five item columns into one list, keeping the
 * ids ITEM_INFO knows.
 */
#include "data/COLLECTION_INFO.h"

#include <utility>

#include "data/ITEM_INFO.h"
#include "data/TableAccess.h"

CollectionInfoTable* COLLECTION_INFO::Table() {
    return DataManager::Find<CollectionInfoTable>();
}

int COLLECTION_INFO::Total() {
    return table_access::Total<CollectionInfoTable>();
}

const CollectionInfo* COLLECTION_INFO::Get(std::string_view id) {
    return table_access::Get<CollectionInfoTable>(id);
}

std::vector<std::string> COLLECTION_INFO::GetItemIDs(const CollectionInfo& data) {
    std::vector<std::string> ids;
    // The loop takes each id as its own copy, which may then be moved into the result. An item
    // named in two slots is listed twice.
    for (std::string id : {data.CollectionItem1ID(), data.CollectionItem2ID(), data.CollectionItem3ID(),
                           data.CollectionItem4ID(), data.CollectionItem5ID()}) {
        if (ITEM_INFO::Valid(id)) {
            ids.push_back(std::move(id));
        }
    }
    return ids;
}
