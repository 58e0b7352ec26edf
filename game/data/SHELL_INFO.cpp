/*
 * Looks up shell rows under an upper-cased id and sorts shell types into shot and reload.
 */
#include "data/SHELL_INFO.h"

#include <string>

#include "data/TableAccess.h"

ShellInfoTable* SHELL_INFO::Table() {
    return DataManager::Find<ShellInfoTable>();
}

int SHELL_INFO::Total() {
    return table_access::Total<ShellInfoTable>();
}

const ShellInfo* SHELL_INFO::Get(std::string_view id) {
    const ShellInfoTable* table = Table();
    if (table == nullptr) {
        return nullptr;
    }
    // The view is read-only, so the letters are raised in a copy: "case_9a" is looked up as
    // "CASE_9A", with digits and underscores unchanged.
    std::string key(id);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return table->GetData(key, false);
}

bool SHELL_INFO::IsShoot(const ShellInfo& data) {
    return data.ShellType == eShellType::ShootBounce || data.ShellType == eShellType::ShootDrop;
}
