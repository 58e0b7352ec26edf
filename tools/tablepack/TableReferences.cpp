/*
 * Checks that ids written in one packed table lead to rows in another, working on the rows the
 * packer kept. CheckReferences walks a fixed list of column-to-table links and looks up each
 * filled cell among the target table's values, then hands the same lookup object to four checks
 * for rules that one link cannot express: weapon items, pattern cycles, shot numbering and empty
 * shots. Findings are appended to the caller's error list and nothing else is changed. All tables
 * have to be packed before the call, since links run in both directions between tables.
 */
#include "TableReferences.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <unordered_set>

#include "PackedTables.h"
#include "TablePacker.h"
#include "data/TableSchema.h"

namespace tablepack {

namespace {

// Every reference of the item, shop, chest, collection, challenge, weapon, fire-pattern
// and projectile tables.
constexpr TableReference kReferences[] = {
    {"WeaponInfo", "FireID", "FireInfo", ReferenceTarget::FirePattern, true},
    {"WeaponInfo", "XTosFireID", "FireInfo", ReferenceTarget::FirePattern},
    {"WeaponInfo", "ShellResource", "ShellInfo", ReferenceTarget::UpperKey},
    {"WeaponInfo", "ReloadShellResource", "ShellInfo", ReferenceTarget::UpperKey},
    {"FireInfo", "FireID", "FireInfo", ReferenceTarget::FirePattern, true},
    {"FireInfo", "ProjectileID", "ProjectileInfo", ReferenceTarget::Key},
    {"FireInfo", "MonsterID", "MonsterInfo", ReferenceTarget::Key},
    {"MonsterInfo", "WeaponID", "WeaponInfo", ReferenceTarget::Key},
    {"ProjectileInfo", "AddFireID", "FireInfo", ReferenceTarget::FirePattern, false, "IsFireProjectile"},
    {"ProjectileInfo", "ExAddFireID", "FireInfo", ReferenceTarget::FirePattern, false, "IsExFireProjectile"},
    {"ItemInfo", "Name", "TextData", ReferenceTarget::Text, true},
    {"ItemInfo", "Description", "TextData", ReferenceTarget::Text},
    {"ItemInfo", "UnlockChallengeID", "ChallengeInfo", ReferenceTarget::Key},
    {"ItemSubInfo", "ItemID", "ItemInfo", ReferenceTarget::Key, true},
    {"ShopInfo", "ProductName", "TextData", ReferenceTarget::Text, true},
    {"ShopInfo", "ProductDescription", "TextData", ReferenceTarget::Text},
    {"ShopInfo", "ProductInfo", "TextData", ReferenceTarget::Text},
    {"ShopInfo", "GachaID", "GachaInfo", ReferenceTarget::Chest, false, "GachaCount"},
    {"ShopInfo", "CharID", "CharInfo", ReferenceTarget::Key},
    {"ShopInfo", "Item1ID", "ItemInfo", ReferenceTarget::Key},
    {"ShopInfo", "Item2ID", "ItemInfo", ReferenceTarget::Key},
    {"ShopInfo", "Item3ID", "ItemInfo", ReferenceTarget::Key},
    {"ShopInfo", "Item4ID", "ItemInfo", ReferenceTarget::Key},
    {"ShopInfo", "Item5ID", "ItemInfo", ReferenceTarget::Key},
    {"ShopInfo", "Item6ID", "ItemInfo", ReferenceTarget::Key},
    {"ShopInfo", "Item7ID", "ItemInfo", ReferenceTarget::Key},
    {"ShopInfo", "Item8ID", "ItemInfo", ReferenceTarget::Key},
    {"ShopInfo", "Item9ID", "ItemInfo", ReferenceTarget::Key},
    {"ShopInfo", "Item10ID", "ItemInfo", ReferenceTarget::Key},
    {"GachaInfo", "ItemID", "ItemInfo", ReferenceTarget::Key, true},
    {"CollectionInfo", "CollectionName", "TextData", ReferenceTarget::Text},
    {"CollectionInfo", "CollectionItem1ID", "ItemInfo", ReferenceTarget::Key},
    {"CollectionInfo", "CollectionItem2ID", "ItemInfo", ReferenceTarget::Key},
    {"CollectionInfo", "CollectionItem3ID", "ItemInfo", ReferenceTarget::Key},
    {"CollectionInfo", "CollectionItem4ID", "ItemInfo", ReferenceTarget::Key},
    {"CollectionInfo", "CollectionItem5ID", "ItemInfo", ReferenceTarget::Key},
    {"ChallengeInfo", "Name", "TextData", ReferenceTarget::Text, true},
    {"ChallengeInfo", "Description", "TextData", ReferenceTarget::Text},
    {"ChallengeInfo", "RewardItemID", "ItemInfo", ReferenceTarget::Key},
    {"ChallengeInfo", "RewardCharID", "CharInfo", ReferenceTarget::Key},
};

// Converts only the ASCII letters a to z, whatever the locale; digits, underscores and the bytes
// of multi-byte UTF-8 characters pass through unchanged.
std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// The first schema column is taken as the key, in step with the checks below that read a row's key
// from Cells[0]. An unknown record or one without columns gives an empty name.
std::string_view KeyColumn(std::string_view record) {
    const DataTableSchema* schema = FindDataTableSchema(record);
    return schema == nullptr || schema->Columns.empty() ? std::string_view() : schema->Columns[0].Name;
}

// Names the column that holds a group id, which several rows may share, as the shots of one fire
// pattern do. The other kinds are looked up through KeyColumn and get an empty name here.
std::string_view TargetColumn(ReferenceTarget kind) {
    switch (kind) {
        case ReferenceTarget::FirePattern: return "FireID";
        case ReferenceTarget::Chest: return "GachaID";
        default: return {};
    }
}

// Serves both flag and count columns: a GachaCount of "3" makes the row's GachaID necessary, while
// "0" or an empty cell does not. The cell is compared as text, without parsing.
bool IsSet(std::string_view cell) {
    return !cell.empty() && cell != "False" && cell != "false" && cell != "0";
}

// A gun, sub weapon or grenade item fires through the weapon row of its id. (A weapon row
// needs no item: monsters carry weapons that no player owns.)
void CheckWeaponItems(const Tables& tables, std::vector<std::string>& errors) {
    const PackedTable* items = tables.Find("ItemInfo");
    if (items == nullptr) {
        return;
    }
    // The index is used below without a range check, so ItemType must stay a column of the
    // ItemInfo schema.
    const int type = Tables::ColumnIndex("ItemInfo", "ItemType");
    const std::unordered_set<std::string>& weapons = tables.Values("WeaponInfo", KeyColumn("WeaponInfo"));
    for (const SourceRow& row : items->KeptRows) {
        const std::string& kind = row.Cells[static_cast<std::size_t>(type)];
        if ((kind == "Weapon" || kind == "SubWeapon" || kind == "Grenade") && !weapons.contains(row.Cells[0])) {
            errors.push_back(items->Origin + ":" + std::to_string(row.Line) + ": " + kind + " item " + row.Cells[0] +
                             " has no WeaponInfo row of its id");
        }
    }
}

// Patterns reachable from a pattern through the projectiles its rows fire (their
// AddFireID and ExAddFireID); a pattern on its own path is a cycle.
void CheckPatternCycles(const Tables& tables, std::vector<std::string>& errors) {
    const PackedTable* fire = tables.Find("FireInfo");
    const PackedTable* projectile = tables.Find("ProjectileInfo");
    if (fire == nullptr || projectile == nullptr) {
        return;
    }
    const int fireID = Tables::ColumnIndex("FireInfo", "FireID");
    const int projectileID = Tables::ColumnIndex("FireInfo", "ProjectileID");
    const int addFire = Tables::ColumnIndex("ProjectileInfo", "AddFireID");
    const int exAddFire = Tables::ColumnIndex("ProjectileInfo", "ExAddFireID");
    // A projectile with both cells empty gets no entry. IsFireProjectile and IsExFireProjectile
    // are not consulted, so a filled cell counts as a link even when its flag is off.
    std::map<std::string, std::vector<std::string>> follow;  // projectile -> patterns it fires
    for (const SourceRow& row : projectile->KeptRows) {
        for (const int c : {addFire, exAddFire}) {
            if (!row.Cells[static_cast<std::size_t>(c)].empty()) {
                follow[row.Cells[0]].push_back(row.Cells[static_cast<std::size_t>(c)]);
            }
        }
    }
    // The set merges shots that lead to the same pattern, and its sorted order keeps the search
    // and its messages the same from run to run.
    std::map<std::string, std::set<std::string>> next;  // pattern -> patterns its shots fire
    std::map<std::string, const SourceRow*> firstRow;
    for (const SourceRow& row : fire->KeptRows) {
        const std::string& id = row.Cells[static_cast<std::size_t>(fireID)];
        // Rows come in file order and try_emplace keeps the first, so a cycle is reported at the
        // pattern's first line. The pointer refers into KeptRows, which must not change while the
        // search runs.
        firstRow.try_emplace(id, &row);
        const auto it = follow.find(row.Cells[static_cast<std::size_t>(projectileID)]);
        if (it != follow.end()) {
            next[id].insert(it->second.begin(), it->second.end());
        }
    }
    // A pattern without a mark has not been visited, Open means it is on the current path, and
    // Done means everything reachable from it has been searched. Only meeting an Open pattern is a
    // cycle: if A fires B and C and both fire D, D is Done at the second meeting and nothing is
    // reported.
    enum class Mark { Open, Done };
    std::map<std::string, Mark> marks;
    std::set<std::string> reported;
    std::vector<std::string> path;
    // Depth-first: the recursion is at most as deep as there are patterns.
    auto visit = [&](auto&& self, const std::string& id) -> void {
        // Marking comes before the descent, so a pattern that fires itself directly already finds
        // itself Open.
        marks[id] = Mark::Open;
        path.push_back(id);
        // Indexing adds an empty set for a pattern that fires nothing further or has no rows. The
        // recursion may add entries during this loop, which is fine because std::map leaves
        // references to existing elements valid.
        for (const std::string& to : next[id]) {
            const auto mark = marks.find(to);
            if (mark == marks.end()) {
                self(self, to);
            } else if (mark->second == Mark::Open && reported.insert(to).second) {
                std::string chain;
                // The chain starts where the cycle does, not where the search did. With path A, B,
                // C and C firing B, it collects "B -> C -> " and the message closes it with "B",
                // leaving out A.
                for (auto at = std::find(path.begin(), path.end(), to); at != path.end(); ++at) {
                    chain += *at + " -> ";
                }
                const auto row = firstRow.find(to);
                const int line = row == firstRow.end() ? 0 : row->second->Line;
                errors.push_back(fire->Origin + ":" + std::to_string(line) + ": fire pattern " + to +
                                 " fires itself again through its projectiles: " + chain + to);
            }
        }
        // Both steps belong together: a pattern left Open after leaving the path would make a
        // later, harmless meeting look like a cycle.
        path.pop_back();
        marks[id] = Mark::Done;
    };
    // Each pattern with rows is tried as a start, so cycles that no other pattern leads to are
    // found too. Marks carry over between starts, so no pattern is expanded twice.
    for (const auto& [id, row] : firstRow) {
        if (!marks.contains(id)) {
            visit(visit, id);
        }
    }
}

// A pattern's shot numbers run from 1 upwards without a gap: the game hands out groups by
// number and stops for good on a missing one, so a pattern numbered 1 and 3 would fire its
// first group once and then never again.
void CheckPatternNumbering(const Tables& tables, std::vector<std::string>& errors) {
    const PackedTable* fire = tables.Find("FireInfo");
    if (fire == nullptr) {
        return;
    }
    const int fireID = Tables::ColumnIndex("FireInfo", "FireID");
    const int num = Tables::ColumnIndex("FireInfo", "Num");
    // The set sorts the numbers and merges equal ones, so rows may stand in any order and several
    // shots may share a number: 2, 1, 1 passes as 1, 2.
    std::map<std::string, std::set<long>> numbers;
    std::map<std::string, int> firstLine;
    for (const SourceRow& row : fire->KeptRows) {
        const std::string& id = row.Cells[static_cast<std::size_t>(fireID)];
        firstLine.try_emplace(id, row.Line);
        // An empty Num cell converts to 0, which sorts before 1 and so fails the check below.
        numbers[id].insert(std::strtol(row.Cells[static_cast<std::size_t>(num)].c_str(), nullptr, 10));
    }
    for (const auto& [id, nums] : numbers) {
        // For numbers 1 and 3, the 1 matches and raises expected to 2; then 3 differs from 2, and
        // the message names 2 as missing.
        long expected = 1;
        for (const long n : nums) {
            if (n != expected) {
                errors.push_back(fire->Origin + ":" + std::to_string(firstLine[id]) + ": fire pattern " + id +
                                 " has no shot number " + std::to_string(expected) +
                                 " (numbers must run from 1 without a gap)");
                // One gap shifts all later numbers, so going on would report the same gap again
                // for each of them.
                break;
            }
            ++expected;
        }
    }
}

// A shot row fires a projectile or brings out a monster; with neither it fires nothing.
void CheckFireRows(const Tables& tables, std::vector<std::string>& errors) {
    const PackedTable* fire = tables.Find("FireInfo");
    if (fire == nullptr) {
        return;
    }
    const int fireID = Tables::ColumnIndex("FireInfo", "FireID");
    const int projectileID = Tables::ColumnIndex("FireInfo", "ProjectileID");
    const int monsterID = Tables::ColumnIndex("FireInfo", "MonsterID");
    for (const SourceRow& row : fire->KeptRows) {
        // Only emptiness matters here; a filled cell with an unknown id is reported by the
        // reference list instead.
        if (row.Cells[static_cast<std::size_t>(projectileID)].empty() &&
            row.Cells[static_cast<std::size_t>(monsterID)].empty()) {
            errors.push_back(fire->Origin + ":" + std::to_string(row.Line) + ": ProjectileID \"\": a shot of fire pattern " +
                             row.Cells[static_cast<std::size_t>(fireID)] +
                             " names neither a projectile nor a monster, so it fires nothing");
        }
    }
}

}  // namespace

std::span<const TableReference> TableReferences() {
    return kReferences;
}

void CheckReferences(const std::vector<PackedTable>& packed, std::vector<std::string>& errors) {
    const Tables tables(packed);
    for (const TableReference& ref : kReferences) {
        const PackedTable* table = tables.Find(ref.Record);
        const int column = Tables::ColumnIndex(ref.Record, ref.Column);
        // -1 stands for no condition, which leaves Required alone to decide whether an empty cell
        // is allowed.
        const int when = ref.RequiredWhen.empty() ? -1 : Tables::ColumnIndex(ref.Record, ref.RequiredWhen);
        if (table == nullptr || column < 0) {
            continue;
        }
        // A null target does not skip the link: each filled cell then counts as not found and is
        // reported.
        const PackedTable* target = tables.Find(ref.TargetRecord);
        for (const SourceRow& row : table->KeptRows) {
            const std::string& cell = row.Cells[static_cast<std::size_t>(column)];
            const std::string where = table->Origin + ":" + std::to_string(row.Line) + ": " + std::string(ref.Column) +
                                      " \"" + cell + "\": ";
            if (cell.empty()) {
                // ProjectileInfo's AddFireID may be empty while IsFireProjectile is "False", but
                // not when it is "True".
                const bool required = ref.Required || (when >= 0 && IsSet(row.Cells[static_cast<std::size_t>(when)]));
                if (required) {
                    errors.push_back(where + "names no " + std::string(ref.TargetRecord) + " row, and this row needs one");
                }
                continue;
            }
            bool found = false;
            switch (ref.Kind) {
                case ReferenceTarget::Key:
                case ReferenceTarget::Text: found = target != nullptr && tables.Values(ref.TargetRecord, KeyColumn(ref.TargetRecord)).contains(cell); break;
                case ReferenceTarget::UpperKey:
                    // Only the referring cell is converted, so "shell_a" is looked up as "SHELL_A"
                    // and the target's key has to be in upper case already.
                    found = target != nullptr &&
                            tables.Values(ref.TargetRecord, KeyColumn(ref.TargetRecord)).contains(Upper(cell));
                    break;
                case ReferenceTarget::FirePattern:
                case ReferenceTarget::Chest:
                    found = target != nullptr && tables.Values(ref.TargetRecord, TargetColumn(ref.Kind)).contains(cell);
                    break;
            }
            if (!found) {
                errors.push_back(where + "no " + std::string(ref.TargetRecord) +
                                 (ref.Kind == ReferenceTarget::FirePattern ? " pattern" : ref.Kind == ReferenceTarget::Chest ? " chest" : " row") +
                                 " of that id" + (ref.Kind == ReferenceTarget::UpperKey ? " (keys are looked up in upper case)" : ""));
            }
        }
    }
    // These run even when links above were broken, so one run gathers as many errors as it can.
    // They do not depend on each other; their order only sets the order of the messages.
    CheckWeaponItems(tables, errors);
    CheckPatternCycles(tables, errors);
    CheckPatternNumbering(tables, errors);
    CheckFireRows(tables, errors);
}

}  // namespace tablepack
