#include "data/SHELL_INFO.h"

#include <string>

#include "data/DataManager.h"

ShellInfoTable* SHELL_INFO::Table() {
    return DataManager::Find<ShellInfoTable>();
}

int SHELL_INFO::Total() {
    const ShellInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const ShellInfo* SHELL_INFO::Get(std::string_view id) {
    const ShellInfoTable* table = Table();
    if (table == nullptr) {
        return nullptr;
    }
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
