#pragma once
// Cross-table checks of the packer: a cell that names a row of another table (an item, a
// fire pattern, a projectile, a shell, a chest, a text) must name one that the shipped
// tables hold, fire patterns must not lead back to themselves through the follow-up fire
// of their projectiles, and a pattern's shot numbers run from 1 without a gap. The game would read such content quietly as "nothing": a
// weapon that never fires, a chest that draws no item.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tablepack {

struct PackedTable;

// What a referring cell names.
enum class ReferenceTarget {
    Key,         // the key of a row of the target table
    UpperKey,    // the key, looked up in upper case (the shell table)
    FirePattern, // the FireID of some FireInfo row
    Chest,       // the GachaID of some GachaInfo row
    Text,        // the key of a text row
};

struct TableReference {
    std::string_view Record;
    std::string_view Column;
    std::string_view TargetRecord;
    ReferenceTarget Kind;
    // An empty cell is an error (always, or when the flag column of the row is True).
    bool Required = false;
    std::string_view RequiredWhen = {};
};

// Every reference the packer checks.
std::span<const TableReference> TableReferences();

// Appends one "file:line: message" per dangling reference, pattern cycle or numbering gap.
void CheckReferences(const std::vector<PackedTable>& tables, std::vector<std::string>& errors);

}  // namespace tablepack
