#include "ContentReferences.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "PackedTables.h"
#include "characters/bosses/BossWeaponIds.h"
#include "characters/monsters/MonsterWeaponIds.h"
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

// Every stage can end: the spawner holds a stage open until its boss falls, and the clear of
// a stage rests on a closing fight, so the last wave of every stage holds a boss or an elite
// (a random group counts when every monster it may draw is one).
void CheckStagesEnd(const Content& content, std::vector<std::string>& errors) {
    const auto monsterId = IndexOf("MonsterInfo", "MonsterID");
    const auto monsterType = IndexOf("MonsterInfo", "MonsterType");
    std::unordered_set<std::string> closing;
    for (const SourceRow& row : content.Rows("MonsterInfo")) {
        const std::string& type = Content::Cell(row, monsterType);
        if (type == "Boss" || type == "Elite") closing.insert(Content::Cell(row, monsterId));
    }
    const auto groupId = IndexOf("RandMobInfo", "RandMonsterID");
    std::unordered_map<std::string, bool> closingGroup;
    for (const SourceRow& row : content.Rows("RandMobInfo")) {
        auto [it, fresh] = closingGroup.try_emplace(Content::Cell(row, groupId), true);
        for (const std::string& name : Expand("Monster#ID")) {
            const std::string& cell = Content::Cell(row, IndexOf("RandMobInfo", name));
            if (!cell.empty() && !closing.count(cell)) it->second = false;
        }
    }
    const auto stageId = IndexOf("StageInfo", "StageID");
    const auto order = IndexOf("StageInfo", "SpawnOrder");
    std::map<std::string, std::pair<int, const SourceRow*>> last;
    for (const SourceRow& row : content.Rows("StageInfo")) {
        const int number = ToInt(Content::Cell(row, order));
        auto [it, fresh] = last.try_emplace(Content::Cell(row, stageId), number, &row);
        if (!fresh && number >= it->second.first) it->second = {number, &row};
    }
    for (const auto& [stage, wave] : last) {
        bool ends = false;
        for (int n = 1; n <= kSlots && !ends; ++n) {
            const std::string& id = Content::Cell(*wave.second, IndexOf("StageInfo", "Monster" + std::to_string(n) + "ID"));
            const auto group = closingGroup.find(id);
            ends = closing.count(id) > 0 || (group != closingGroup.end() && group->second);
        }
        if (!ends) {
            errors.push_back(content.Where("StageInfo", *wave.second) + "stage " + stage + " can never end: its last wave " +
                             std::to_string(wave.first) + " holds no boss or elite");
        }
    }
}

// A stage a step may offer: its slot, the play-count window and the stage it must follow.
struct Candidate {
    std::string Slot;  // "Stage<n>"
    std::string Stage;
    long long MinPlay = 0;
    long long MaxPlay = 0;  // kNoMaxPlay: no upper end
    std::string Previous;   // a known stage, or empty: follows any
    int Chance = 0;
};

constexpr long long kNoMaxPlay = 9999999;

long long ToLong(const std::string& cell) {
    return engine::ParseInt64(cell, engine::NumberStyles::Integer).value_or(0);
}

// The stages of a step that a run with that play count, coming from `before` (empty at
// the first step), may be given: those it may draw, and of them the ones a draw can pick
// (a zero chance beside a positive one is never drawn; all zero draw alike).
std::vector<const Candidate*> Offered(const std::vector<Candidate>& step, long long plays, const std::string& before) {
    std::vector<const Candidate*> valid;
    for (const Candidate& c : step) {
        if (!c.Previous.empty() && c.Previous != before) continue;
        if (plays < c.MinPlay) continue;
        if (c.MaxPlay != kNoMaxPlay && plays >= c.MaxPlay) continue;
        valid.push_back(&c);
    }
    if (std::any_of(valid.begin(), valid.end(), [](const Candidate* c) { return c->Chance > 0; })) {
        std::erase_if(valid, [](const Candidate* c) { return c->Chance <= 0; });
    }
    return valid;
}

// Every step of a difficulty offers a stage in every state a run can be in there: for
// every play count (the play count of the difficulty does not change during a run) and
// every stage the step before may have given. Play counts are walked at 0 and at every
// window edge, where what a step offers can change. Every difficulty has steps. The
// stages some run reaches are returned, each with the row and slot that first offers it.
std::map<std::string, std::pair<const SourceRow*, std::string>> CheckStageSequences(const Content& content,
                                                                                   std::vector<std::string>& errors) {
    std::map<std::string, std::pair<const SourceRow*, std::string>> reached;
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
    const Column known{"StageKeyInfo", ""};
    for (const auto& [difficulty, ordered] : steps) {
        // the candidates of each step, and the play counts to walk
        std::vector<std::pair<const SourceRow*, std::vector<Candidate>>> sequence;
        std::set<long long> plays = {0};
        for (const auto& [number, row] : ordered) {
            std::vector<Candidate> step;
            for (int n = 1; n <= kSlots; ++n) {
                const std::string slot = "Stage" + std::to_string(n);
                Candidate c;
                c.Slot = slot;
                c.Stage = Content::Cell(*row, IndexOf("DifficultyStageInfo", slot + "ID"));
                if (c.Stage.empty() || !content.Has(known, c.Stage)) {
                    continue;  // no candidate (a missing stage is reported as a broken reference)
                }
                c.MinPlay = ToLong(Content::Cell(*row, IndexOf("DifficultyStageInfo", slot + "MInPlay")));
                c.MaxPlay = ToLong(Content::Cell(*row, IndexOf("DifficultyStageInfo", slot + "MaxPlay")));
                const std::string& before = Content::Cell(*row, IndexOf("DifficultyStageInfo", slot + "PreviousID"));
                c.Previous = content.Has(known, before) ? before : std::string();
                c.Chance = ToInt(Content::Cell(*row, IndexOf("DifficultyStageInfo", slot + "Chance")));
                if (c.MaxPlay != kNoMaxPlay && c.MinPlay >= c.MaxPlay) {
                    errors.push_back(content.Where("DifficultyStageInfo", *row) + slot + "MInPlay \"" +
                                     std::to_string(c.MinPlay) + "\": stage " + c.Stage + " needs at least " +
                                     std::to_string(c.MinPlay) + " and fewer than " + std::to_string(c.MaxPlay) +
                                     " plays, which no play count is");
                    continue;
                }
                for (const long long edge : {c.MinPlay, c.MaxPlay}) {
                    if (edge > 0 && edge != kNoMaxPlay) plays.insert(edge);
                }
                step.push_back(std::move(c));
            }
            sequence.emplace_back(row, std::move(step));
        }
        // followed[i]: the stages some run has after step i
        std::vector<std::set<std::string>> followed(sequence.size());
        std::vector<bool> reported(sequence.size(), false);
        for (const long long count : plays) {
            std::set<std::string> before = {std::string()};
            for (std::size_t i = 0; i < sequence.size() && !before.empty(); ++i) {
                const auto& [row, step] = sequence[i];
                std::set<std::string> after;
                for (const std::string& from : before) {
                    const std::vector<const Candidate*> offered = Offered(step, count, from);
                    if (offered.empty() && !reported[i]) {
                        reported[i] = true;
                        errors.push_back(content.Where("DifficultyStageInfo", *row) + "SpawnOrder \"" +
                                         Content::Cell(*row, order) + "\": step " + Content::Cell(*row, order) +
                                         " of difficulty " + difficulty + " offers no stage at play count " +
                                         std::to_string(count) + (from.empty() ? "" : " after stage " + from));
                    }
                    for (const Candidate* c : offered) {
                        after.insert(c->Stage);
                        reached.try_emplace(c->Stage, row, c->Slot);
                    }
                }
                followed[i].insert(after.begin(), after.end());
                before = std::move(after);
            }
        }
        // a candidate that follows a stage no run has at the step before is never offered
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            const auto& [row, step] = sequence[i];
            for (const Candidate& c : step) {
                const bool reachable = i == 0 ? c.Previous.empty() : (c.Previous.empty() || followed[i - 1].count(c.Previous));
                if (!reachable) {
                    errors.push_back(content.Where("DifficultyStageInfo", *row) + c.Slot + "PreviousID \"" +
                                     c.Previous + "\": stage " + c.Stage +
                                     " follows a stage no run reaches at the step before");
                }
            }
        }
    }
    return reached;
}

// A stage some run reaches has waves: the spawner would wait on an empty stage for ever.
void CheckReachedStagesHaveWaves(const Content& content,
                                 const std::map<std::string, std::pair<const SourceRow*, std::string>>& reached,
                                 std::vector<std::string>& errors) {
    const std::unordered_set<std::string>& staged = content.Values({"StageInfo", "StageID"});
    for (const auto& [stage, offer] : reached) {
        if (!staged.count(stage)) {
            errors.push_back(content.Where("DifficultyStageInfo", *offer.first) + offer.second + "ID \"" + stage +
                             "\": a run reaches stage " + stage + ", which has no wave in StageInfo");
        }
    }
}

// Monsters the game can make and fight: a monster's look names a class the monster
// factory creates, an enemy that fights in a wave has a weapon, and a random group can
// draw (weights all zero would draw any slot alike, empty ones too).
void CheckMonsters(const Content& content, std::vector<std::string>& errors) {
    static const std::set<std::string, std::less<>> kCreated = {"EnemyChar", "ObjectChar", "BoxChar", "PetChar",
                                                                "BarrierChar"};
    const auto subId = IndexOf("CharSubInfo", "CharID");
    const auto subClass = IndexOf("CharSubInfo", "CharClass");
    std::unordered_map<std::string, const SourceRow*> looks;
    for (const SourceRow& row : content.Rows("CharSubInfo")) looks.try_emplace(Content::Cell(row, subId), &row);
    const auto monsterId = IndexOf("MonsterInfo", "MonsterID");
    const auto weapon = IndexOf("MonsterInfo", "WeaponID");
    std::unordered_map<std::string, const SourceRow*> monsters;
    for (const SourceRow& row : content.Rows("MonsterInfo")) {
        const std::string& id = Content::Cell(row, monsterId);
        monsters.try_emplace(id, &row);
        const auto look = looks.find(id);
        if (look == looks.end()) continue;  // reported as a missing look
        const std::string& made = Content::Cell(*look->second, subClass);
        if (!kCreated.count(made)) {
            errors.push_back(content.Where("CharSubInfo", *look->second) + "CharClass \"" + made + "\": monster " +
                             id + " has a class the monster factory creates nothing for");
        }
    }

    const auto groupId = IndexOf("RandMobInfo", "RandMonsterID");
    std::unordered_map<std::string, std::vector<std::string>> groups;
    for (const SourceRow& row : content.Rows("RandMobInfo")) {
        bool weighted = false;
        for (int n = 1; n <= kSlots; ++n) {
            const std::string slot = "Monster" + std::to_string(n);
            if (const std::string& id = Content::Cell(row, IndexOf("RandMobInfo", slot + "ID")); !id.empty()) {
                groups[Content::Cell(row, groupId)].push_back(id);
            }
            weighted = weighted || ToInt(Content::Cell(row, IndexOf("RandMobInfo", slot + "Chance"))) > 0;
        }
        if (!weighted) {
            errors.push_back(content.Where("RandMobInfo", row) + "Monster1Chance \"" +
                             Content::Cell(row, IndexOf("RandMobInfo", "Monster1Chance")) + "\": group " +
                             Content::Cell(row, groupId) + " weighs every slot 0 and would draw empty slots too");
        }
    }

    std::set<std::string> reported;
    const auto stageId = IndexOf("StageInfo", "StageID");
    for (const SourceRow& wave : content.Rows("StageInfo")) {
        for (int n = 1; n <= kSlots; ++n) {
            const std::string& id = Content::Cell(wave, IndexOf("StageInfo", "Monster" + std::to_string(n) + "ID"));
            if (id.empty()) continue;
            const auto group = groups.find(id);
            for (const std::string& member : group == groups.end() ? std::vector{id} : group->second) {
                const auto monster = monsters.find(member);
                const auto look = looks.find(member);
                if (monster == monsters.end() || look == looks.end()) continue;  // reported elsewhere
                if (Content::Cell(*look->second, subClass) != "EnemyChar") continue;  // boxes and objects do not fight
                if (Content::Cell(*monster->second, weapon).empty() && reported.insert(member).second) {
                    errors.push_back(content.Where("MonsterInfo", *monster->second) + "WeaponID \"\": monster " +
                                     member + " fights in stage " + Content::Cell(wave, stageId) +
                                     " but has no weapon");
                }
            }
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

// A monster's behaviour fires the weapon ids its code names (MonsterWeaponIds, BossWeaponIds):
// each has a weapon row, or that attack of every monster with the behaviour fires nothing.
void CheckBehaviourWeapons(const Content& content, std::vector<std::string>& errors) {
    const std::unordered_set<std::string>& weapons = content.Values({"WeaponInfo", "ItemID"});
    const auto ai = IndexOf("MonsterInfo", "MonterAI");
    std::set<std::string> reported;
    for (const SourceRow& row : content.Rows("MonsterInfo")) {
        const std::string& behaviour = Content::Cell(row, ai);
        auto check = [&](const MonsterWeaponIds& entry) {
            if (entry.Behaviour != behaviour) return;
            for (std::string_view id : entry.Ids) {
                if (weapons.count(std::string(id)) || !reported.insert(behaviour + ":" + std::string(id)).second) continue;
                errors.push_back(content.Where("MonsterInfo", row) + "MonterAI \"" + behaviour +
                                 "\": the behaviour fires weapon " + std::string(id) + ", which has no row in WeaponInfo");
            }
        };
        for (const MonsterWeaponIds& entry : kMonsterWeaponIds) check(entry);
        for (const MonsterWeaponIds& entry : kBossWeaponIds) check(entry);
    }
}

}  // namespace

void CheckWorldReferences(const std::vector<PackedTable>& tables, std::vector<std::string>& errors) {
    const Content content(tables);
    for (const Reference& reference : References()) {
        CheckReference(content, reference, errors);
    }
    CheckWaves(content, errors);
    CheckStagesEnd(content, errors);
    CheckReachedStagesHaveWaves(content, CheckStageSequences(content, errors), errors);
    CheckMonsters(content, errors);
    CheckBehaviourWeapons(content, errors);
    CheckCharacterSkins(content, errors);
}

}  // namespace tablepack
