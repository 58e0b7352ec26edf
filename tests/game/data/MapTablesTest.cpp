// The map lookups: maps found by map id whatever their keys, presets and placements by
// style and preset, and the vector, colour and list cells of the map rows.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/MAP_INFO.h"
#include "data/MAP_ITEM_INFO.h"
#include "data/MAP_ITEM_PRESET_INFO.h"
#include "data/MAP_ITEM_SUB_INFO.h"
#include "data/MAP_KEY_INFO.h"
#include "data/MAP_PRESET_INFO.h"
#include "data/MAP_SUB_INFO.h"
#include "data/records/MapInfo.h"
#include "data/records/MapItemInfo.h"
#include "data/records/MapItemPresetInfo.h"
#include "data/records/MapItemSubInfo.h"
#include "data/records/MapKeyInfo.h"
#include "data/records/MapPresetInfo.h"
#include "data/records/MapSubInfo.h"

namespace {

using data_test::Lines;

// The keys 30, 10, 20 are out of order on purpose: both desert rows match the id, and row 30 wins
// by standing first in the file. Choosing the smallest key, or the last row read, would return row
// 20 instead.
TEST(MapTablesTest, MapIsFoundByMapIdAndTheEarlierOfTwoWins) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<MapInfoTable>(Lines({
        "30|desert|style_desert|12|8",
        "10|field|style_field|10|6",
        "20|desert|style_snow|4|4",
    }))));
    // Fatal because the next line dereferences the same lookup.
    ASSERT_NE(MAP_INFO::Get("desert"), nullptr);
    EXPECT_EQ(MAP_INFO::Get("desert")->Index, 30);
    EXPECT_EQ(MAP_INFO::Get("field")->W(), 10);
    EXPECT_EQ(MAP_INFO::Get("Field"), nullptr);
    EXPECT_EQ(MAP_INFO::Get(""), nullptr);
    // The argument is the row's key, not its position: 20 is the third row. This also reaches the
    // second desert row, which the lookup by id hides.
    EXPECT_EQ(MAP_INFO::GetByIndex(20)->MapPresetKey(), "style_snow");
    EXPECT_EQ(MAP_INFO::GetByIndex(40), nullptr);
    // The hidden duplicate still counts, so the total can exceed the number of distinct map ids.
    EXPECT_EQ(MAP_INFO::Total(), 3);
}

TEST(MapTablesTest, PresetsOfAStyleAndPlacementsOfAPreset) {
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<MapPresetInfoTable>(Lines({
            "field_a|style_field|SC_Field|grass_1&grass_2",
            "snow_a|style_snow|SC_Snow|snow_1",
            "field_b|style_field|SC_Field|",
        })),
        data_test::TableFromRows<MapItemPresetInfoTable>(Lines({
            "1|field_a|Object|5|(0.5, 0.5)|rock_1&tree_1",
            "2|snow_a|Ground|10|(0, 0)|ice_1",
            "3|field_a|GroundSlow|2|(1, -1)|mud_1",
        })),
        data_test::TableFromRows<MapKeyInfoTable>("style_field|frame_field|0.4|Rain|True|False|#20304080")));
    // The matching rows are split by snow_a, so this checks both the filter on the style cell and
    // that file order survives it.
    const std::vector<const MapPresetInfo*> field = MAP_PRESET_INFO::GetList("style_field");
    ASSERT_EQ(field.size(), 2u);
    EXPECT_EQ(field[0]->Id(), "field_a");
    EXPECT_EQ(field[0]->Tiles, (std::vector<std::string>{"grass_1", "grass_2"}));
    // A caller can't use Tiles.empty() to detect a preset without sprites; it has to expect one
    // blank name.
    EXPECT_EQ(field[1]->Tiles, (std::vector<std::string>{""})) << "an empty cell is one empty sprite name";
    EXPECT_TRUE(MAP_PRESET_INFO::GetList("style_desert").empty());

    // The preset id is matched in the second cell, which picks rows 1 and 3 and skips the snow_a
    // row between them.
    const std::vector<const MapItemPresetInfo*> placements = MAP_ITEM_PRESET_INFO::Get("field_a");
    ASSERT_EQ(placements.size(), 2u);
    EXPECT_EQ(placements[0]->MapPresetType, eMapPresetType::Object);
    EXPECT_EQ(placements[1]->MapPresetType, eMapPresetType::GroundSlow);
    EXPECT_FLOAT_EQ(placements[1]->Position.y, -1.0f);
    // field_b does exist as a preset; having no placements gives an empty list, just as an unknown
    // id would.
    EXPECT_TRUE(MAP_ITEM_PRESET_INFO::Get("field_b").empty());

    EXPECT_EQ(MAP_KEY_INFO::GetFrame("style_field"), std::optional<std::string>("frame_field"));
    // A preset row names style_snow, but the key table has no row for it, and the frame lookup
    // reports that as nullopt.
    EXPECT_EQ(MAP_KEY_INFO::GetFrame("style_snow"), std::nullopt);
    EXPECT_EQ(MAP_KEY_INFO::Get("style_field")->Weather, eWeatherType::Rain);
    // Of the two flag cells after Rain only the first is True, so reading them in swapped order
    // would fail here.
    EXPECT_TRUE(MAP_KEY_INFO::Get("style_field")->Night);
}

// The rows mix filled, empty and malformed cells, to show that a bad cell costs only its own value
// and not the whole row.
TEST(MapTablesTest, ItemCellsAndMalformedCellsReadAsTheirDefaults) {
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<MapItemInfoTable>(Lines({
            "rock_1|True|50|Sprite|SC_Field||||0|0.8|(0, 0.2)|(0.3, 0.6)|1|(0, 0)&(1, 0)&(1, 1)",
            "tree_1|False|0|Anim||tree|||0|1.5|(0, 0)|(0, 0)|0|",
            "bush_1|False|0|Sprite|SC_Field||||0|0|0, 0.2|(0, 0)|0|",
        })),
        data_test::TableFromRows<MapItemSubInfoTable>("mud_1|0.5|3|0.4"),
        data_test::TableFromRows<MapSubInfoTable>("field|(0, 1.5)|True|deco_field|2")));
    const MapItemInfo* rock = MAP_ITEM_INFO::Get("rock_1");
    ASSERT_NE(rock, nullptr);
    // The outline cell is split at each &, so (0, 0)&(1, 0)&(1, 1) gives three points.
    EXPECT_EQ(rock->ColliderPoints.size(), 3u);
    EXPECT_FLOAT_EQ(rock->ColInfo.y, 0.6f);
    // Unlike the sprite names of a preset, where an empty cell yields one blank entry, an empty
    // point list yields no entries.
    EXPECT_TRUE(MAP_ITEM_INFO::Get("tree_1")->ColliderPoints.empty()) << "an empty outline switches the polygon off";
    EXPECT_EQ(MAP_ITEM_INFO::Get("tree_1")->MapItemType, eMapItemType::Anim);
    const MapItemInfo* bush = MAP_ITEM_INFO::Get("bush_1");
    ASSERT_NE(bush, nullptr) << "a vector cell without parentheses keeps the row";
    // The cell reads 0, 0.2 without parentheses, so a lenient parse would give 0.2; zero shows
    // that the default was used.
    EXPECT_FLOAT_EQ(bush->ColCenter.y, 0.0f);

    EXPECT_EQ(MAP_ITEM_SUB_INFO::Get("mud_1")->Damage(), 3);
    // rock_1 has an item row but no sub row, so code going from an item to its sub row must handle
    // null.
    EXPECT_EQ(MAP_ITEM_SUB_INFO::Get("rock_1"), nullptr);
    EXPECT_FLOAT_EQ(MAP_SUB_INFO::Get("field")->Center.y, 1.5f);
    EXPECT_EQ(MAP_SUB_INFO::Get("desert"), nullptr);
}

}  // namespace
