#include "ContentReferences.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "PackedTables.h"
#include "data/TableSchema.h"
#include "engine/base/NumberParse.h"

namespace tablepack {

namespace {

constexpr int kSlots = 10;

// A column of one table, found by name in the table's column list; numbered columns are
// written with "#" for the slot number ("Monster#ID").
struct Column {
    std::string Record;
    std::string Name;
};

// A reference from a column of one table to the values of a column of another (its key
// when the column is empty). An empty cell refers to nothing unless `Required`; an
// array cell ("a&b") refers with each of its parts.
struct Reference {
    Column From;
    std::vector<Column> To;
    bool Required = false;
    bool Array = false;
};

const std::vector<Reference>& References() {
    static const std::vector<Reference> references = {
        // monsters, waves and stages
        {{"MonsterInfo", "MonsterID"}, {{"CharSubInfo", ""}}, true},
        {{"MonsterInfo", "Name"}, {{"TextData", ""}}, true},
        {{"MonsterInfo", "BuffID"}, {{"BuffInfo", ""}}},
        {{"MonsterInfo", "Item#ID"}, {{"ItemInfo", ""}}},
        {{"MonsterInfo", "Gacha1ID"}, {{"GachaInfo", "GachaID"}}},
        {{"MonsterInfo", "Gacha2ID"}, {{"GachaInfo", "GachaID"}}},
        {{"MonsterInfo", "Gacha3ID"}, {{"GachaInfo", "GachaID"}}},
        {{"RandMobInfo", "Monster#ID"}, {{"MonsterInfo", ""}}},
        {{"StageInfo", "StageID"}, {{"StageKeyInfo", ""}}, true},
        {{"StageInfo", "Monster#ID"}, {{"MonsterInfo", ""}, {"RandMobInfo", ""}}},
        {{"StageKeyInfo", "StageName"}, {{"TextData", ""}}, true},
        {{"StageKeyInfo", "Stage"}, {{"MapInfo", "MapId"}}, true},
        {{"DifficultyInfo", "DifficultyName"}, {{"TextData", ""}}, true},
        {{"DifficultyStageInfo", "DifficultyID"}, {{"DifficultyInfo", ""}}, true},
        {{"DifficultyStageInfo", "Stage#ID"}, {{"StageKeyInfo", ""}}},
        {{"DifficultyStageInfo", "Stage#PreviousID"}, {{"StageKeyInfo", ""}}},
        // maps
        {{"MapInfo", "MapPresetKey"}, {{"MapKeyInfo", ""}}, true},
        {{"MapInfo", "MapPresetKey"}, {{"MapPresetInfo", "Key"}}, true},
        {{"MapSubInfo", "MapId"}, {{"MapInfo", "MapId"}}, true},
        {{"MapPresetInfo", "Key"}, {{"MapKeyInfo", ""}}, true},
        {{"MapItemPresetInfo", "MapPresetId"}, {{"MapPresetInfo", ""}}, true},
        {{"MapItemPresetInfo", "ItemIds"}, {{"MapItemInfo", ""}}, true, true},
        {{"MapItemSubInfo", "ItemId"}, {{"MapItemInfo", ""}}, true},
        // characters and their looks
        {{"CharInfo", "CharID"}, {{"CharSubInfo", ""}}, true},
        {{"CharInfo", "Name"}, {{"TextData", ""}}, true},
        {{"CharInfo", "Description"}, {{"TextData", ""}}},
        {{"CharInfo", "SkillID"}, {{"SkillInfo", ""}}},
        {{"CharInfo", "SubWeaponID"}, {{"WeaponInfo", ""}}},
        {{"CharInfo", "UnlockChallengeID"}, {{"ChallengeInfo", ""}}},
        {{"CharSubInfo", "AnimationID"}, {{"CharAnimInfo", "AnimationID"}}, true},
        {{"CharSubInfo", "SlotID"}, {{"CharSlotInfo", "SlotID"}}},
        {{"CharSubInfo", "SpineID"}, {{"SpineInfo", ""}}, true},
        {{"SkillInfo", "SkillName"}, {{"TextData", ""}}, true},
        {{"SkillInfo", "Description"}, {{"TextData", ""}}},
        {{"SkillInfo", "SummonID"}, {{"MonsterInfo", ""}}},
        {{"SkillInfo", "BuffID"}, {{"BuffInfo", ""}}},
        {{"UpgradeJobInfo", "UpgradeJobName"}, {{"TextData", ""}}, true},
        {{"UpgradeJobInfo", "JobSkill"}, {{"SkillInfo", ""}}},
        {{"TraningStatInfo", "TraningID"}, {{"TraningInfo", ""}}, true},
        {{"AbilityInfo", "Name"}, {{"TextData", ""}}, true},
    };
    return references;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// The index of a column of a record; the key column for an empty name.
std::optional<std::size_t> IndexOf(const std::string& record, std::string_view name) {
    if (name.empty()) {
        return FindDataTableSchema(record) == nullptr ? std::nullopt : std::optional<std::size_t>(0);
    }
    const int column = Tables::ColumnIndex(record, name);
    return column < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(column));
}

// The column names a pattern stands for: itself, or slots 1 to 10 of a numbered column.
std::vector<std::string> Expand(const std::string& name) {
    const std::size_t at = name.find('#');
    if (at == std::string::npos) {
        return {name};
    }
    std::vector<std::string> names;
    for (int n = 1; n <= kSlots; ++n) {
        names.push_back(name.substr(0, at) + std::to_string(n) + name.substr(at + 1));
    }
    return names;
}

int ToInt(const std::string& cell) {
    return engine::ParseInt32(cell, engine::NumberStyles::Integer).value_or(0);
}

// The packed rows by record and column name; a missing table has no rows.
class Content {
public:
    explicit Content(const std::vector<PackedTable>& tables) : tables_(tables) {}

    const std::vector<SourceRow>& Rows(const std::string& record) const {
        static const std::vector<SourceRow> none;
        const PackedTable* table = tables_.Find(record);
        return table == nullptr ? none : table->KeptRows;
    }
    // The cell of a column, empty when the row is short.
    static const std::string& Cell(const SourceRow& row, std::optional<std::size_t> column) {
        static const std::string empty;
        return column && *column < row.Cells.size() ? row.Cells[*column] : empty;
    }
    std::string Where(const std::string& record, const SourceRow& row) const {
        const PackedTable* table = tables_.Find(record);
        return (table == nullptr ? record : table->Origin) + ":" + std::to_string(row.Line) + ": ";
    }
    // The values of a column (its key column when the name is empty).
    const std::unordered_set<std::string>& Values(const Column& column) const {
        const DataTableSchema* schema = FindDataTableSchema(column.Record);
        const std::string_view name =
            !column.Name.empty() || schema == nullptr || schema->Columns.empty() ? std::string_view(column.Name)
                                                                                  : schema->Columns[0].Name;
        return tables_.Values(column.Record, name);
    }
    bool Has(const Column& column, const std::string& value) const { return Values(column).count(value) > 0; }

private:
    Tables tables_;
};

std::string Targets(const std::vector<Column>& to) {
    std::string text;
    for (const Column& column : to) {
        text += (text.empty() ? "" : " or ") + column.Record + (column.Name.empty() ? "" : " " + column.Name);
    }
    return text;
}

void CheckReference(const Content& content, const Reference& reference, std::vector<std::string>& errors) {
    for (const std::string& name : Expand(reference.From.Name)) {
        const std::optional<std::size_t> column = IndexOf(reference.From.Record, name);
        for (const SourceRow& row : content.Rows(reference.From.Record)) {
            const std::string& cell = Content::Cell(row, column);
            if (cell.empty() && !reference.Required) {
                continue;
            }
            const std::vector<std::string> values = reference.Array ? Split(cell, '&') : std::vector{cell};
            for (const std::string& value : values) {
                const bool found = std::any_of(reference.To.begin(), reference.To.end(),
                                               [&](const Column& to) { return content.Has(to, value); });
                if (!found) {
                    errors.push_back(content.Where(reference.From.Record, row) + name + " \"" + value +
                                     "\" names no row of " + Targets(reference.To));
                }
            }
        }
    }
}

// Every wave has a monster, its waves are numbered from 1 without a gap (the spawner stops
// at the first missing number), and every monster of a wave has a level row for its kind
// at the wave's level (a group: each of its candidates).
void CheckWaves(const Content& content, std::vector<std::string>& errors) {
    const auto monsterId = IndexOf("MonsterInfo", "MonsterID");
    const auto monsterType = IndexOf("MonsterInfo", "MonsterType");
    std::unordered_map<std::string, std::string> typeOf;
    for (const SourceRow& row : content.Rows("MonsterInfo")) {
        typeOf.emplace(Content::Cell(row, monsterId), Content::Cell(row, monsterType));
    }
    const auto lvType = IndexOf("MonsterLvInfo", "MonsterType");
    const auto lvLevel = IndexOf("MonsterLvInfo", "MonsterLv");
    std::set<std::pair<std::string, int>> levels;
    for (const SourceRow& row : content.Rows("MonsterLvInfo")) {
        std::string type = Content::Cell(row, lvType);
        levels.emplace(type.empty() ? "Nomal" : type, ToInt(Content::Cell(row, lvLevel)));
    }
    std::unordered_map<std::string, std::vector<std::string>> groups;
    const auto groupId = IndexOf("RandMobInfo", "RandMonsterID");
    for (const SourceRow& row : content.Rows("RandMobInfo")) {
        std::vector<std::string>& members = groups[Content::Cell(row, groupId)];
        for (const std::string& name : Expand("Monster#ID")) {
            if (const std::string& cell = Content::Cell(row, IndexOf("RandMobInfo", name)); !cell.empty()) {
                members.push_back(cell);
            }
        }
    }

    const auto stageId = IndexOf("StageInfo", "StageID");
    const auto order = IndexOf("StageInfo", "SpawnOrder");
    const auto spawnNum = IndexOf("StageInfo", "SpawnNum");
    std::map<std::string, std::map<int, const SourceRow*>> waves;
    for (const SourceRow& row : content.Rows("StageInfo")) {
        const std::string where = content.Where("StageInfo", row);
        const std::string stage = Content::Cell(row, stageId);
        const int number = ToInt(Content::Cell(row, order));
        waves[stage].emplace(number, &row);
        int monsters = 0;
        for (int n = 1; n <= kSlots; ++n) {
            const std::string slot = std::to_string(n);
            const std::string& id = Content::Cell(row, IndexOf("StageInfo", "Monster" + slot + "ID"));
            if (id.empty()) {
                continue;
            }
            ++monsters;
            const std::string levelColumn = "Monster" + slot + "LV";
            const int level = ToInt(Content::Cell(row, IndexOf("StageInfo", levelColumn)));
            const auto group = groups.find(id);
            const std::vector<std::string> members = group == groups.end() ? std::vector{id} : group->second;
            for (const std::string& member : members) {
                const auto type = typeOf.find(member);
                if (type == typeOf.end()) {
                    continue;  // reported as a missing monster
                }
                const std::string kind = type->second.empty() ? "Nomal" : type->second;
                if (!levels.count({kind, level})) {
                    errors.push_back(where + levelColumn + " \"" + std::to_string(level) + "\": monster " + member +
                                     " has no MonsterLvInfo row for " + kind + " level " + std::to_string(level));
                }
            }
        }
        if (monsters == 0 || ToInt(Content::Cell(row, spawnNum)) <= 0) {
            errors.push_back(where + "wave " + std::to_string(number) + " of stage " + stage +
                             " spawns no monster (SpawnNum and Monster1ID..Monster10ID)");
        }
    }
    for (const auto& [stage, numbered] : waves) {
        int expected = 1;
        for (const auto& [number, row] : numbered) {
            if (number != expected) {
                errors.push_back(content.Where("StageInfo", *row) + "SpawnOrder \"" + std::to_string(number) +
                                 "\": stage " + stage + " never reaches this wave, it has no wave " +
                                 std::to_string(expected));
                break;
            }
            ++expected;
        }
    }
}

// Every step of a difficulty has a candidate that some run can reach: a known stage whose
// play-count window is not empty and whose previous stage, when it names one, is a
// reachable candidate of the step before. Every difficulty has steps.
void CheckStageSequences(const Content& content, std::vector<std::string>& errors) {
    const auto difficultyId = IndexOf("DifficultyStageInfo", "DifficultyID");
    const auto order = IndexOf("DifficultyStageInfo", "SpawnOrder");
    std::map<std::string, std::map<int, const SourceRow*>> steps;
    for (const SourceRow& row : content.Rows("DifficultyStageInfo")) {
        steps[Content::Cell(row, difficultyId)].emplace(ToInt(Content::Cell(row, order)), &row);
    }
    const auto difficultyKey = IndexOf("DifficultyInfo", "DifficultyID");
    for (const SourceRow& row : content.Rows("DifficultyInfo")) {
        const std::string& id = Content::Cell(row, difficultyKey);
        if (!steps.count(id)) {
            errors.push_back(content.Where("DifficultyInfo", row) + "difficulty " + id +
                             " has no stage sequence in DifficultyStageInfo");
        }
    }
    for (const auto& [difficulty, ordered] : steps) {
        std::set<std::string> previous;
        bool first = true;
        for (const auto& [number, row] : ordered) {
            std::set<std::string> reachable;
            for (int n = 1; n <= kSlots; ++n) {
                const std::string slot = "Stage" + std::to_string(n);
                const std::string& stage = Content::Cell(*row, IndexOf("DifficultyStageInfo", slot + "ID"));
                if (stage.empty() || !content.Has({"StageKeyInfo", ""}, stage)) {
                    continue;
                }
                const int minPlay = ToInt(Content::Cell(*row, IndexOf("DifficultyStageInfo", slot + "MInPlay")));
                const int maxPlay = ToInt(Content::Cell(*row, IndexOf("DifficultyStageInfo", slot + "MaxPlay")));
                const std::string& before =
                    Content::Cell(*row, IndexOf("DifficultyStageInfo", slot + "PreviousID"));
                const std::string where = content.Where("DifficultyStageInfo", *row);
                if (minPlay >= maxPlay) {
                    errors.push_back(where + slot + "MInPlay \"" + std::to_string(minPlay) + "\": stage " + stage +
                                     " needs at least " + std::to_string(minPlay) + " and fewer than " +
                                     std::to_string(maxPlay) + " plays, which no play count is");
                    continue;
                }
                if (!before.empty() && content.Has({"StageKeyInfo", ""}, before) && !previous.count(before)) {
                    errors.push_back(where + slot + "PreviousID \"" + before + "\": stage " + stage +
                                     " follows a stage no run reaches at the step before");
                    continue;
                }
                reachable.insert(stage);
            }
            if (reachable.empty()) {
                errors.push_back(content.Where("DifficultyStageInfo", *row) + "step " + std::to_string(number) +
                                 " of difficulty " + difficulty + " has no stage a run can reach");
            }
            if (first || !reachable.empty()) {
                previous = reachable;
            }
            first = false;
        }
    }
}

// A playable character wears its skin's helmet: the skin of its look row has a skin row.
void CheckCharacterSkins(const Content& content, std::vector<std::string>& errors) {
    const auto subKey = IndexOf("CharSubInfo", "CharID");
    const auto skin = IndexOf("CharSubInfo", "Skin");
    const std::unordered_set<std::string>& characters = content.Values({"CharInfo", ""});
    for (const SourceRow& row : content.Rows("CharSubInfo")) {
        if (!characters.count(Content::Cell(row, subKey))) {
            continue;
        }
        const std::string& name = Content::Cell(row, skin);
        if (!content.Has({"SkinInfo", ""}, name)) {
            errors.push_back(content.Where("CharSubInfo", row) + "Skin \"" + name + "\": the character " +
                             Content::Cell(row, subKey) + " wears a skin that SkinInfo lacks");
        }
    }
}

}  // namespace

void CheckWorldReferences(const std::vector<PackedTable>& tables, std::vector<std::string>& errors) {
    const Content content(tables);
    for (const Reference& reference : References()) {
        CheckReference(content, reference, errors);
    }
    CheckWaves(content, errors);
    CheckStageSequences(content, errors);
    CheckCharacterSkins(content, errors);
}

}  // namespace tablepack
