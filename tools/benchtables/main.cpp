// benchtables: writes a full-size set of table sources for the start-up benchmarks.
//
//   benchtables <folder>
//
// One source per built table, synthetic but valid (the packer accepts every row), at the
// size of a shipped game: about 18,500 rows, among them 6,000 text keys in twelve
// languages, hundreds of monsters, stages, weapons and items and thousands of chat lines.
// Cells follow each record's column declaration; the texts mix the twelve languages'
// scripts. The rows name no real content (the packer seals them with --cells-only). The
// draws come from one fixed seed, so every run writes the same files.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/records/AbilityInfo.h"
#include "data/records/AccLevelInfo.h"
#include "data/records/BuffInfo.h"
#include "data/records/ChallengeInfo.h"
#include "data/records/CharAnimInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/CharLvInfo.h"
#include "data/records/CharSlotInfo.h"
#include "data/records/CharStatUpInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/CollectionInfo.h"
#include "data/records/CommonInfo.h"
#include "data/records/DifficultyInfo.h"
#include "data/records/DifficultyStageInfo.h"
#include "data/records/FireInfo.h"
#include "data/records/GachaInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/ItemSubInfo.h"
#include "data/records/LiveInfo.h"
#include "data/records/LiveRequestInfo.h"
#include "data/records/MapInfo.h"
#include "data/records/MapItemInfo.h"
#include "data/records/MapItemPresetInfo.h"
#include "data/records/MapItemSubInfo.h"
#include "data/records/MapKeyInfo.h"
#include "data/records/MapPresetInfo.h"
#include "data/records/MapSubInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/MonsterLvInfo.h"
#include "data/records/MsgInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/RandMobInfo.h"
#include "data/records/ShellInfo.h"
#include "data/records/ShopInfo.h"
#include "data/records/SkillInfo.h"
#include "data/records/SkinInfo.h"
#include "data/records/SoundInfo.h"
#include "data/records/SpineInfo.h"
#include "data/records/SpriteInfo.h"
#include "data/records/StageInfo.h"
#include "data/records/StageKeyInfo.h"
#include "data/records/TextData.h"
#include "data/records/TraningInfo.h"
#include "data/records/TraningStatInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/records/UpgradeJobInfo.h"
#include "data/records/WeaponInfo.h"
#include "data/records/WeaponMasteryInfo.h"
#include "engine/base/Random.h"
#include "engine/base/Utf.h"

namespace {

// Letters of the twelve languages' scripts, by code point range, and the language columns
// of the text table in order (Kor, Eng, Jpn, Cht, Chs, Idn, Frc, Deu, Rus, Tha, Esp, Prt).
struct Script {
    // Both ends belong to the range, so a draw covers last - first + 1 letters: 26 for kLatin.
    char32_t first;
    char32_t last;
};
constexpr Script kHangul{0xAC00, 0xD7A3};
constexpr Script kLatin{'a', 'z'};
constexpr Script kKana{0x3041, 0x30FA};
constexpr Script kHan{0x4E00, 0x9FA5};
constexpr Script kCyrillic{0x0430, 0x044F};
constexpr Script kThai{0x0E01, 0x0E2E};
// The position in this array is the language number. Value picks a script by column position, so
// the order has to match the text table's columns.
constexpr Script kLanguageScripts[12] = {kHangul, kLatin, kKana,  kHan,     kHan,  kLatin,
                                         kLatin,  kLatin, kCyrillic, kThai, kLatin, kLatin};

// Makes the cell texts. One random stream feeds them all, and each draw moves it on, so the output
// depends on the order of the calls: one draw more or less changes the cells that come after it.
class Writer {
public:
    explicit Writer(std::uint32_t seed) : random_(seed) {}

    // Gives 0 to below - 1. `below` must be above zero, as the remainder by zero is undefined; the
    // remainder is taken unsigned so the result can't be negative.
    int Draw(int below) { return static_cast<int>(random_.NextBits() % static_cast<std::uint32_t>(below)); }

    // A phrase of `letters` letters in `script`, in words of two to eight letters; a letter
    // above U+FFFF never occurs here, so the packed text holds one unit per letter.
    std::string Phrase(Script script, int letters) {
        std::string out;
        // 2 + Draw(7) gives 2 to 8.
        int word = 2 + Draw(7);
        for (int i = 0; i < letters; ++i) {
            // A space goes in just before a further letter, so a phrase neither starts nor ends
            // with one. Spaces don't count toward `letters`.
            if (word-- == 0) {
                out += ' ';
                word = 2 + Draw(7);
            }
            engine::Utf::Append(out, script.first + static_cast<char32_t>(Draw(static_cast<int>(script.last - script.first + 1))));
        }
        return out;
    }

    std::string MixedPhrase(int letters) { return Phrase(kLanguageScripts[Draw(12)], letters); }

    // Repeats can occur among the 100000 numbers, so this suits ordinary cells but not keys.
    std::string Identifier(std::string_view prefix) { return std::string(prefix) + "_" + std::to_string(Draw(100000)); }

    template <class Column>
    std::string Cell(const Column&, std::size_t column, int row, std::string_view record) {
        // The column object is passed for its type alone. Column 0 is the row's key and must not
        // repeat, so KeyCell derives it from the row number and draws nothing; the other columns
        // take random values.
        return column == 0 ? KeyCell<Column>(row, record) : Value<Column>(column);
    }

private:
    template <class Column>
    std::string Value(std::size_t column) {
        // The kind is a constant of the column type, yet all the cases are compiled for each
        // column type, which the Enum case has to allow for.
        switch (Column::kKind) {
            // One cell in four is a phrase of 8 to 31 letters in a random script, the others are
            // plain identifiers.
            case DataCellKind::Text: return Draw(4) == 0 ? MixedPhrase(8 + Draw(24)) : Identifier("id");
            // Column 0 is the key, so column 1 takes the first script, Hangul, and column 2 Latin;
            // the remainder keeps the index inside the twelve.
            case DataCellKind::TextLine: return Phrase(kLanguageScripts[(column - 1) % 12], 40 + Draw(50));
            case DataCellKind::Int: return std::to_string(Draw(100000));
            case DataCellKind::Float: return std::to_string(Draw(10000)) + "." + std::to_string(Draw(100));
            case DataCellKind::Bool: return Draw(2) == 0 ? "True" : "False";
            case DataCellKind::Vector2: return "(" + std::to_string(Draw(50)) + ".5, " + std::to_string(Draw(50)) + ")";
            case DataCellKind::Vector3:
                return "(" + std::to_string(Draw(50)) + ", " + std::to_string(Draw(50)) + ".25, " +
                       std::to_string(Draw(9)) + ")";
            // Drawing from 10 to 99 keeps the middle part at two digits, so the colour has eight:
            // 42 gives #FF4280FF.
            case DataCellKind::Color: return "#FF" + std::to_string(10 + Draw(90)) + "80FF";
            // Array cells join their elements with "&".
            case DataCellKind::TextArray: return Identifier("a") + "&" + Identifier("b") + "&" + Identifier("c");
            case DataCellKind::Vector2Array: return "(1, 2)&(" + std::to_string(Draw(9)) + ", 4.5)";
            case DataCellKind::Unkept: return Identifier("u");
            case DataCellKind::Enum:
                // Without this test the lines below would have to compile for columns whose value
                // type is no enum.
                if constexpr (Column::kKind == DataCellKind::Enum) {
                    const auto members = EnumEntries<typename Column::Value>();
                    // An enum without entries gives an empty cell; this also keeps Draw from being
                    // called with 0.
                    return members.empty() ? std::string() : std::string(members[Draw(static_cast<int>(members.size()))].name);
                }
        }
        // Ends the function for column types whose Enum case was compiled away, and for a kind not
        // listed above.
        return {};
    }

    template <class Column>
    std::string KeyCell(int row, std::string_view record) {
        // An enum key takes the entry at the row's position, so `row` must be below the number of
        // entries; WriteTable limits its rows for that reason. Other keys count from 1: "1" for a
        // number, "TextData_1" for a text.
        if constexpr (Column::kKind == DataCellKind::Enum) {
            return std::string(EnumEntries<typename Column::Value>()[static_cast<std::size_t>(row)].name);
        } else if constexpr (Column::kKind == DataCellKind::Int) {
            return std::to_string(row + 1);
        } else {
            return std::string(record) + "_" + std::to_string(row + 1);
        }
    }

    engine::XorShiftRandom random_;
};

// Rows per table at shipped-game size; a table not listed has kDefaultRows.
constexpr int kDefaultRows = 40;
// The views point at string literals, which live as long as the program.
const std::unordered_map<std::string_view, int> kRows = {
    {"TextData", 6000},       {"MsgInfo", 3000},        {"StageInfo", 2500},  {"MonsterLvInfo", 1500},
    {"ItemInfo", 800},        {"LiveRequestInfo", 500}, {"MonsterInfo", 400}, {"WeaponInfo", 300},
    {"FireInfo", 300},        {"ProjectileInfo", 300},  {"StageKeyInfo", 300}, {"ChallengeInfo", 300},
    {"ItemSubInfo", 300},     {"DifficultyStageInfo", 300}, {"ShopInfo", 200},
};

// Record can't be deduced from the arguments, so the caller names it; `record` is the same name as
// text, used for the row count, the text keys and the file name. The whole table is built in
// memory and written in one go.
template <class Record>
bool WriteTable(Writer& writer, const std::filesystem::path& folder, std::string_view record) {
    const auto found = kRows.find(record);
    int rows = found == kRows.end() ? kDefaultRows : found->second;
    using Key = std::tuple_element_t<0, std::remove_cvref_t<decltype(Record::Columns())>>;
    // An enum key can't have more distinct values than the enum has entries: with 12 entries, the
    // default 40 rows become 12.
    if constexpr (Key::kKind == DataCellKind::Enum) {
        rows = std::min(rows, static_cast<int>(EnumEntries<typename Key::Value>().size()));
    }
    std::string text;
    for (int row = 0; row < rows; ++row) {
        // Unpacks the tuple of columns into one call, so each column keeps its own type and with
        // it its kind.
        std::apply(
            [&](const auto&... column) {
                // Counts along with the fold below. The comma operator works from left to right,
                // so cells are drawn in column order and every cell but the first gets a "|" in
                // front: three columns give a|b|c.
                std::size_t c = 0;
                ((text += (c == 0 ? "" : "|") + writer.Cell(column, c, row, record), ++c), ...);
            },
            Record::Columns());
        text += '\n';
    }
    // Binary mode keeps "\n" as a single byte on Windows too, and trunc replaces a table from an
    // earlier run.
    std::ofstream out(folder / (std::string(record) + ".txt"), std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: benchtables <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error is not looked at here: if the folder can't be made, opening the tables in it fails
    // and WriteTable reports that. A folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    // One writer serves all the tables, so the order of the lines below is part of the result:
    // moving or adding a table changes the random cells of those after it.
    Writer writer(20240601u);
    bool ok = true;
// The call stands before `&& ok` so that it runs even after a failure; the other way round, one
// failed table would skip the rest. #Record turns the type's name into the text WriteTable needs.
#define ONAIR_BENCH_TABLE(Record) ok = WriteTable<Record>(writer, folder, #Record) && ok
    ONAIR_BENCH_TABLE(TextData);
    ONAIR_BENCH_TABLE(SpriteInfo);
    ONAIR_BENCH_TABLE(CharInfo);
    ONAIR_BENCH_TABLE(SkillInfo);
    ONAIR_BENCH_TABLE(CharLvInfo);
    ONAIR_BENCH_TABLE(CharStatUpInfo);
    ONAIR_BENCH_TABLE(UpgradeJobInfo);
    ONAIR_BENCH_TABLE(BuffInfo);
    ONAIR_BENCH_TABLE(TraningInfo);
    ONAIR_BENCH_TABLE(TraningStatInfo);
    ONAIR_BENCH_TABLE(CharSubInfo);
    ONAIR_BENCH_TABLE(CharAnimInfo);
    ONAIR_BENCH_TABLE(CharSlotInfo);
    ONAIR_BENCH_TABLE(SpineInfo);
    ONAIR_BENCH_TABLE(SkinInfo);
    ONAIR_BENCH_TABLE(AbilityInfo);
    ONAIR_BENCH_TABLE(ItemInfo);
    ONAIR_BENCH_TABLE(FireInfo);
    ONAIR_BENCH_TABLE(WeaponInfo);
    ONAIR_BENCH_TABLE(ProjectileInfo);
    ONAIR_BENCH_TABLE(WeaponMasteryInfo);
    ONAIR_BENCH_TABLE(ItemSubInfo);
    ONAIR_BENCH_TABLE(ShellInfo);
    ONAIR_BENCH_TABLE(AccLevelInfo);
    ONAIR_BENCH_TABLE(MonsterInfo);
    ONAIR_BENCH_TABLE(MonsterLvInfo);
    ONAIR_BENCH_TABLE(ShopInfo);
    ONAIR_BENCH_TABLE(GachaInfo);
    ONAIR_BENCH_TABLE(MapInfo);
    ONAIR_BENCH_TABLE(MapSubInfo);
    ONAIR_BENCH_TABLE(MapKeyInfo);
    ONAIR_BENCH_TABLE(MapPresetInfo);
    ONAIR_BENCH_TABLE(MapItemInfo);
    ONAIR_BENCH_TABLE(MapItemSubInfo);
    ONAIR_BENCH_TABLE(MapItemPresetInfo);
    ONAIR_BENCH_TABLE(DifficultyInfo);
    ONAIR_BENCH_TABLE(DifficultyStageInfo);
    ONAIR_BENCH_TABLE(StageKeyInfo);
    ONAIR_BENCH_TABLE(StageInfo);
    ONAIR_BENCH_TABLE(RandMobInfo);
    ONAIR_BENCH_TABLE(CollectionInfo);
    ONAIR_BENCH_TABLE(ChallengeInfo);
    ONAIR_BENCH_TABLE(LiveInfo);
    ONAIR_BENCH_TABLE(MsgInfo);
    ONAIR_BENCH_TABLE(LiveRequestInfo);
    ONAIR_BENCH_TABLE(CommonInfo);
    ONAIR_BENCH_TABLE(SoundInfo);
    ONAIR_BENCH_TABLE(TutorialInfo);
#undef ONAIR_BENCH_TABLE
    // Reported once at the end, whichever table failed; the tables that could be written stay in
    // the folder.
    if (!ok) {
        std::cerr << "benchtables: could not write " << folder << "\n";
        return 1;
    }
    return 0;
}
