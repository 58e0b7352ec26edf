/*
 * Builds the packer's list of table schemas at compile time from the column declarations of the
 * record types. Each record's columns become a constant array, its first column decides the key
 * kind, and the table entry views that array instead of copying it. Lookups by record name then
 * walk the finished list, so nothing has to be set up before the first call.
 */
#include "data/TableSchema.h"

#include <array>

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
#include "data/records/EnemyInfo.h"
#include "data/records/FireInfo.h"
#include "data/records/GachaInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/ItemShieldInfo.h"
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

namespace {

// One constant array per record type, with static lifetime. The schemas hold spans into it, so a
// local array in Table would leave them dangling.
template <class Record>
constexpr auto kColumns = ColumnSchemas<Record>();

// Any kind other than Int and Enum counts as a text key, so a key column of kind TextLine gives
// Text just as one of kind Text does.
constexpr DataKeyKind KeyKind(DataCellKind key) {
    return key == DataCellKind::Int ? DataKeyKind::Int : key == DataCellKind::Enum ? DataKeyKind::Enum : DataKeyKind::Text;
}

// Relies on the key being the first column declared: moving another column to the front changes
// the key kind without an error here. A record with no columns fails to compile, since element 0
// is read in a constant expression. The name is passed by hand and nothing ties it to the type, so
// keep the two in step.
template <class Record>
constexpr DataTableSchema Table(std::string_view record, bool built) {
    return {record, KeyKind(kColumns<Record>[0].Kind), kColumns<Record>, built};
}

// Keep the size in step with the entries: one too many does not compile, but one too few compiles
// and leaves a blank schema at the end, with an empty name and no columns. The entries follow the
// registry's order, so a new built table belongs at its place there and ahead of the two marked
// false.
constexpr std::array<DataTableSchema, 50> kTables = {{
    Table<TextData>("TextData", true),
    Table<SpriteInfo>("SpriteInfo", true),
    Table<CharInfo>("CharInfo", true),
    Table<SkillInfo>("SkillInfo", true),
    Table<CharLvInfo>("CharLvInfo", true),
    Table<CharStatUpInfo>("CharStatUpInfo", true),
    Table<UpgradeJobInfo>("UpgradeJobInfo", true),
    Table<BuffInfo>("BuffInfo", true),
    Table<TraningInfo>("TraningInfo", true),
    Table<TraningStatInfo>("TraningStatInfo", true),
    Table<CharSubInfo>("CharSubInfo", true),
    Table<CharAnimInfo>("CharAnimInfo", true),
    Table<CharSlotInfo>("CharSlotInfo", true),
    Table<SpineInfo>("SpineInfo", true),
    Table<SkinInfo>("SkinInfo", true),
    Table<AbilityInfo>("AbilityInfo", true),
    Table<ItemInfo>("ItemInfo", true),
    Table<WeaponInfo>("WeaponInfo", true),
    Table<FireInfo>("FireInfo", true),
    Table<ProjectileInfo>("ProjectileInfo", true),
    Table<WeaponMasteryInfo>("WeaponMasteryInfo", true),
    Table<ItemSubInfo>("ItemSubInfo", true),
    Table<ShellInfo>("ShellInfo", true),
    Table<AccLevelInfo>("AccLevelInfo", true),
    Table<MonsterInfo>("MonsterInfo", true),
    Table<MonsterLvInfo>("MonsterLvInfo", true),
    Table<ShopInfo>("ShopInfo", true),
    Table<GachaInfo>("GachaInfo", true),
    Table<MapInfo>("MapInfo", true),
    Table<MapSubInfo>("MapSubInfo", true),
    Table<MapKeyInfo>("MapKeyInfo", true),
    Table<MapPresetInfo>("MapPresetInfo", true),
    Table<MapItemInfo>("MapItemInfo", true),
    Table<MapItemSubInfo>("MapItemSubInfo", true),
    Table<MapItemPresetInfo>("MapItemPresetInfo", true),
    Table<DifficultyInfo>("DifficultyInfo", true),
    Table<DifficultyStageInfo>("DifficultyStageInfo", true),
    Table<StageKeyInfo>("StageKeyInfo", true),
    Table<StageInfo>("StageInfo", true),
    Table<RandMobInfo>("RandMobInfo", true),
    Table<CollectionInfo>("CollectionInfo", true),
    Table<ChallengeInfo>("ChallengeInfo", true),
    Table<LiveInfo>("LiveInfo", true),
    Table<MsgInfo>("MsgInfo", true),
    Table<LiveRequestInfo>("LiveRequestInfo", true),
    Table<CommonInfo>("CommonInfo", true),
    Table<SoundInfo>("SoundInfo", true),
    Table<TutorialInfo>("TutorialInfo", true),
    Table<EnemyInfo>("EnemyInfo", false),
    Table<ItemShieldInfo>("ItemShieldInfo", false),
}};

}  // namespace

// The span views constant data that lives as long as the program, so callers may keep it.
std::span<const DataTableSchema> DataTableSchemas() {
    return kTables;
}

// Compares names exactly, case included, and gives null for an unknown one. The two tables that
// are never built are found as well, so a caller that wants only built ones must look at Built.
// The pointer leads into the constant list and stays valid.
const DataTableSchema* FindDataTableSchema(std::string_view record) {
    for (const DataTableSchema& table : kTables) {
        if (table.Record == record) {
            return &table;
        }
    }
    return nullptr;
}
