#pragma once
// Checks across the monster, stage, map, character and look tables, made once every
// source has been read: content the game would misread (a wave naming a missing monster,
// a stage naming a missing map, a character without its skeleton, a text key without a
// text, a stage sequence no run can follow) stops the build with the file, line and
// column of the reference. The item, shop and weapon tables have theirs in
// TableReferences.h.

#include <string>
#include <vector>

namespace tablepack {

struct PackedTable;

// Appends one error ("file:line: message") per broken reference.
void CheckWorldReferences(const std::vector<PackedTable>& tables, std::vector<std::string>& errors);

}  // namespace tablepack
