#pragma once
// Reads the shell table: cartridges ejected on a shot and magazines dropped on a reload.

#include <string_view>

#include "data/records/ShellInfo.h"

class SHELL_INFO {
public:
    static ShellInfoTable* Table();
    static int Total();
    // The row whose key is the id in upper case (ASCII letters; ids are written in ASCII),
    // so a key that holds lower-case letters is never found. None for an empty id.
    static const ShellInfo* Get(std::string_view id);

    // Shells ejected on a shot.
    static bool IsShoot(const ShellInfo& data);
    // Everything else, the type None included.
    static bool IsReload(const ShellInfo& data) { return !IsShoot(data); }
};
