#pragma once
// Cross-table checks of the packer: a cell that names a row of another table (an item, a
// fire pattern, a projectile, a shell, a chest, a text) must name one that the shipped
// tables hold, and fire patterns must not lead back to themselves through the follow-up
// fire of their projectiles. The game would read such content quietly as "nothing": a
// weapon that never fires, a chest that draws no item.

#include <string>
#include <vector>

namespace tablepack {

struct PackedTable;

// Appends one "file:line: message" per dangling reference or pattern cycle.
void CheckReferences(const std::vector<PackedTable>& tables, std::vector<std::string>& errors);

}  // namespace tablepack
