/*
 * Looks up skin rows by resource name and reads the helmet from them.
 */
#include "data/SKIN_INFO.h"

#include "data/TableAccess.h"

SkinInfoTable* SKIN_INFO::Table() {
    return DataManager::Find<SkinInfoTable>();
}

int SKIN_INFO::Total() {
    return table_access::Total<SkinInfoTable>();
}

const SkinInfo* SKIN_INFO::Get(std::string_view resource) {
    return table_access::Get<SkinInfoTable>(resource);
}

// The optional lets a caller tell a skin without a row from one that has a helmet value.
std::optional<std::string> SKIN_INFO::GetHelmet(std::string_view resource) {
    const SkinInfo* row = Get(resource);
    if (row == nullptr) {
        return std::nullopt;
    }
    return table_access::Cell(row->Helmet());
}
