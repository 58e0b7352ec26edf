// The column lists the table packer checks against must be the ones the row readers
// read: a row of exactly that many cells is kept, one cell fewer is dropped.

#include <gtest/gtest.h>

#include <string>

#include "data/TableSchema.h"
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

// The shortest row the schema allows: a key, every other cell empty.
std::string MinimalRow(const DataTableSchema& schema, std::size_t cells) {
    // Joins the cells with separators and fills only the first: three cells with a text key give
    // "k||", two give "k|". The number of separators is therefore always one less than the number
    // of cells, which is all that tells the reader how long the row is.
    std::string row;
    for (std::size_t c = 0; c < cells; ++c) {
        if (c > 0) {
            row += '|';
        }
        if (c == 0) {
            // The key has to be readable for its kind, because the full row must be kept: text
            // takes anything, an integer key needs digits, and the remaining kind gets "Defense",
            // which every reader with such a key must accept.
            row += schema.Key == DataKeyKind::Text ? "k" : schema.Key == DataKeyKind::Int ? "1" : "Defense";
        }
    }
    return row;
}

// Brackets the number of cells the reader needs from both sides. If a schema lists three columns,
// "k||" must be kept and "k|" dropped. A reader that needs four cells fails the first check, and
// one content with two fails the second, so only an equal count passes both.
template <typename TTable>
void ExpectSchemaMatchesReader(std::string_view record) {
    const DataTableSchema* schema = FindDataTableSchema(record);
    // The ASSERT leaves this helper only, so one record without a schema does not stop the calls
    // for the records after it.
    ASSERT_NE(schema, nullptr) << record;
    const std::size_t columns = schema->Columns.size();
    TTable full;
    full.LoadText(MinimalRow(*schema, columns));
    EXPECT_EQ(full.Total(), 1) << record << ": the reader needs more cells than the schema lists";
    // A second table, so that its total reflects the short row alone and not the one kept above.
    TTable shortRow;
    // The key is still present in this row, so the missing last cell is the only difference from
    // the row that was kept.
    shortRow.LoadText(MinimalRow(*schema, columns - 1));
    EXPECT_EQ(shortRow.Total(), 0) << record << ": the reader needs fewer cells than the schema lists";
}

}  // namespace

// Pairs each table type with its record name by hand; the name finds the schema and the type
// supplies the reader, so a wrong pairing compares two unrelated column lists. The fifty calls
// match the fifty schemas the next test counts, and a new record needs a line here as well. Only
// the number of columns is compared, not their names or kinds.
TEST(TableSchema, ListsTheColumnsEveryReaderReads) {
    ExpectSchemaMatchesReader<AbilityInfoTable>("AbilityInfo");
    ExpectSchemaMatchesReader<AccLevelInfoTable>("AccLevelInfo");
    ExpectSchemaMatchesReader<BuffInfoTable>("BuffInfo");
    ExpectSchemaMatchesReader<ChallengeInfoTable>("ChallengeInfo");
    ExpectSchemaMatchesReader<CharAnimInfoTable>("CharAnimInfo");
    ExpectSchemaMatchesReader<CharInfoTable>("CharInfo");
    ExpectSchemaMatchesReader<CharLvInfoTable>("CharLvInfo");
    ExpectSchemaMatchesReader<CharSlotInfoTable>("CharSlotInfo");
    ExpectSchemaMatchesReader<CharStatUpInfoTable>("CharStatUpInfo");
    ExpectSchemaMatchesReader<CharSubInfoTable>("CharSubInfo");
    ExpectSchemaMatchesReader<CollectionInfoTable>("CollectionInfo");
    ExpectSchemaMatchesReader<CommonInfoTable>("CommonInfo");
    ExpectSchemaMatchesReader<DifficultyInfoTable>("DifficultyInfo");
    ExpectSchemaMatchesReader<DifficultyStageInfoTable>("DifficultyStageInfo");
    ExpectSchemaMatchesReader<EnemyInfoTable>("EnemyInfo");
    ExpectSchemaMatchesReader<FireInfoTable>("FireInfo");
    ExpectSchemaMatchesReader<GachaInfoTable>("GachaInfo");
    ExpectSchemaMatchesReader<ItemInfoTable>("ItemInfo");
    ExpectSchemaMatchesReader<ItemShieldInfoTable>("ItemShieldInfo");
    ExpectSchemaMatchesReader<ItemSubInfoTable>("ItemSubInfo");
    ExpectSchemaMatchesReader<LiveInfoTable>("LiveInfo");
    ExpectSchemaMatchesReader<LiveRequestInfoTable>("LiveRequestInfo");
    ExpectSchemaMatchesReader<MapInfoTable>("MapInfo");
    ExpectSchemaMatchesReader<MapItemInfoTable>("MapItemInfo");
    ExpectSchemaMatchesReader<MapItemPresetInfoTable>("MapItemPresetInfo");
    ExpectSchemaMatchesReader<MapItemSubInfoTable>("MapItemSubInfo");
    ExpectSchemaMatchesReader<MapKeyInfoTable>("MapKeyInfo");
    ExpectSchemaMatchesReader<MapPresetInfoTable>("MapPresetInfo");
    ExpectSchemaMatchesReader<MapSubInfoTable>("MapSubInfo");
    ExpectSchemaMatchesReader<MonsterInfoTable>("MonsterInfo");
    ExpectSchemaMatchesReader<MonsterLvInfoTable>("MonsterLvInfo");
    ExpectSchemaMatchesReader<MsgInfoTable>("MsgInfo");
    ExpectSchemaMatchesReader<ProjectileInfoTable>("ProjectileInfo");
    ExpectSchemaMatchesReader<RandMobInfoTable>("RandMobInfo");
    ExpectSchemaMatchesReader<ShellInfoTable>("ShellInfo");
    ExpectSchemaMatchesReader<ShopInfoTable>("ShopInfo");
    ExpectSchemaMatchesReader<SkillInfoTable>("SkillInfo");
    ExpectSchemaMatchesReader<SkinInfoTable>("SkinInfo");
    ExpectSchemaMatchesReader<SoundInfoTable>("SoundInfo");
    ExpectSchemaMatchesReader<SpineInfoTable>("SpineInfo");
    ExpectSchemaMatchesReader<SpriteInfoTable>("SpriteInfo");
    ExpectSchemaMatchesReader<StageInfoTable>("StageInfo");
    ExpectSchemaMatchesReader<StageKeyInfoTable>("StageKeyInfo");
    ExpectSchemaMatchesReader<TextDataTable>("TextData");
    ExpectSchemaMatchesReader<TraningInfoTable>("TraningInfo");
    ExpectSchemaMatchesReader<TraningStatInfoTable>("TraningStatInfo");
    ExpectSchemaMatchesReader<TutorialInfoTable>("TutorialInfo");
    ExpectSchemaMatchesReader<UpgradeJobInfoTable>("UpgradeJobInfo");
    ExpectSchemaMatchesReader<WeaponInfoTable>("WeaponInfo");
    ExpectSchemaMatchesReader<WeaponMasteryInfoTable>("WeaponMasteryInfo");
}

TEST(TableSchema, ListsTheBuiltTablesInRegistryOrderThenTheTwoUnbuilt) {
    const auto schemas = DataTableSchemas();
    // An ASSERT, because the entries up to index 49 are read below.
    ASSERT_EQ(schemas.size(), 50u);
    // Pins the order at its ends only: the first entry, and the last built one at index 47. A
    // table inserted between them shifts TutorialInfo and changes the total, so these numbers have
    // to move with the registry.
    EXPECT_EQ(schemas[0].Record, "TextData");
    EXPECT_EQ(schemas[47].Record, "TutorialInfo");
    EXPECT_TRUE(schemas[47].Built);
    // With 48 built tables at 0 to 47, the two unbuilt ones fill 48 and 49. They still have
    // schemas, and so are counted in the 50.
    EXPECT_FALSE(schemas[48].Built);
    EXPECT_FALSE(schemas[49].Built);
}
