#include "data/COLLECTION_INFO.h"

#include <utility>

#include "data/DataManager.h"
#include "data/ITEM_INFO.h"

CollectionInfoTable* COLLECTION_INFO::Table() {
    return DataManager::Find<CollectionInfoTable>();
}

int COLLECTION_INFO::Total() {
    const CollectionInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const CollectionInfo* COLLECTION_INFO::Get(std::string_view id) {
    const CollectionInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

std::vector<std::string> COLLECTION_INFO::GetItemIDs(const CollectionInfo& data) {
    std::vector<std::string> ids;
    for (std::string id : {data.CollectionItem1ID(), data.CollectionItem2ID(), data.CollectionItem3ID(),
                           data.CollectionItem4ID(), data.CollectionItem5ID()}) {
        if (ITEM_INFO::Valid(id)) {
            ids.push_back(std::move(id));
        }
    }
    return ids;
}
