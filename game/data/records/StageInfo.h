/*
 * Describes one row of the wave table and the table that parses such rows. Columns() ties each
 * column name to a member pointer, so a parser can fill a StageInfo without code written for this
 * record. Strings and most integers sit in private Masked members behind by-value getters, while
 * Index, floats, bools, the enum and the vector are plain public members. StageInfoTable derives
 * from the parser instantiated for this row type and adds only its constructor.
 */
#pragma once
// One spawn wave of a stage.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsMonster.h"
#include "engine/base/Vector3.h"

// One member per column, in column order; masked columns are read through their getters.
class StageInfo {
public:
    // The key column. Its type matches the int key given to DataParser below, so changing one
    // means changing the other and both template instantiation lines.
    int Index = 0;
    std::string StageID() const { return mStageID.Get(); }
    int SpawnOrder() const { return mSpawnOrder.Get(); }
    bool IsRandom = false;
    // Has no initialiser here, so its starting value is whatever engine::Vector3's default
    // constructor gives.
    engine::Vector3 SpawnLocation;
    int SpawnRangeMin() const { return mSpawnRangeMin.Get(); }
    int RemainMob() const { return mRemainMob.Get(); }
    float SpawnDelay = 0.0f;
    // The empty braces value-initialise the enum to 0, so a record no reader has filled holds no
    // indeterminate value.
    eSpawnType SpawnType{};
    int SpawnNum() const { return mSpawnNum.Get(); }
    // First of ten ID and level pairs. Each pair is two separate columns, so code that walks the
    // monsters has to call the getters by name.
    std::string Monster1ID() const { return mMonster1ID.Get(); }
    int Monster1LV() const { return mMonster1LV.Get(); }
    std::string Monster2ID() const { return mMonster2ID.Get(); }
    int Monster2LV() const { return mMonster2LV.Get(); }
    std::string Monster3ID() const { return mMonster3ID.Get(); }
    int Monster3LV() const { return mMonster3LV.Get(); }
    std::string Monster4ID() const { return mMonster4ID.Get(); }
    int Monster4LV() const { return mMonster4LV.Get(); }
    std::string Monster5ID() const { return mMonster5ID.Get(); }
    int Monster5LV() const { return mMonster5LV.Get(); }
    std::string Monster6ID() const { return mMonster6ID.Get(); }
    int Monster6LV() const { return mMonster6LV.Get(); }
    std::string Monster7ID() const { return mMonster7ID.Get(); }
    int Monster7LV() const { return mMonster7LV.Get(); }
    std::string Monster8ID() const { return mMonster8ID.Get(); }
    int Monster8LV() const { return mMonster8LV.Get(); }
    std::string Monster9ID() const { return mMonster9ID.Get(); }
    int Monster9LV() const { return mMonster9LV.Get(); }
    std::string Monster10ID() const { return mMonster10ID.Get(); }
    int Monster10LV() const { return mMonster10LV.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // Tuple order stands for column order, not the order of the members, since the masked ones
        // are grouped at the end of the class. After ten leading entries, monster n takes entries
        // 9 + 2n and 10 + 2n counted from 1: Monster3ID is 15 and Monster3LV is 16, and
        // Monster10LV closes the list at 30.
        return std::tuple{
            Column<&StageInfo::Index>("Index"),
            Column<&StageInfo::mStageID>("StageID"),
            Column<&StageInfo::mSpawnOrder>("SpawnOrder"),
            Column<&StageInfo::IsRandom>("IsRandom"),
            Column<&StageInfo::SpawnLocation>("SpawnLocation"),
            Column<&StageInfo::mSpawnRangeMin>("SpawnRangeMin"),
            Column<&StageInfo::mRemainMob>("RemainMob"),
            Column<&StageInfo::SpawnDelay>("SpawnDelay"),
            Column<&StageInfo::SpawnType>("SpawnType"),
            Column<&StageInfo::mSpawnNum>("SpawnNum"),
            Column<&StageInfo::mMonster1ID>("Monster1ID"),
            Column<&StageInfo::mMonster1LV>("Monster1LV"),
            Column<&StageInfo::mMonster2ID>("Monster2ID"),
            Column<&StageInfo::mMonster2LV>("Monster2LV"),
            Column<&StageInfo::mMonster3ID>("Monster3ID"),
            Column<&StageInfo::mMonster3LV>("Monster3LV"),
            Column<&StageInfo::mMonster4ID>("Monster4ID"),
            Column<&StageInfo::mMonster4LV>("Monster4LV"),
            Column<&StageInfo::mMonster5ID>("Monster5ID"),
            Column<&StageInfo::mMonster5LV>("Monster5LV"),
            Column<&StageInfo::mMonster6ID>("Monster6ID"),
            Column<&StageInfo::mMonster6LV>("Monster6LV"),
            Column<&StageInfo::mMonster7ID>("Monster7ID"),
            Column<&StageInfo::mMonster7LV>("Monster7LV"),
            Column<&StageInfo::mMonster8ID>("Monster8ID"),
            Column<&StageInfo::mMonster8LV>("Monster8LV"),
            Column<&StageInfo::mMonster9ID>("Monster9ID"),
            Column<&StageInfo::mMonster9LV>("Monster9LV"),
            Column<&StageInfo::mMonster10ID>("Monster10ID"),
            Column<&StageInfo::mMonster10LV>("Monster10LV"),
        };
    }

private:
    // Private, yet Columns() can still name these members because it belongs to the class. A new
    // masked column needs a member here, a getter above and an entry in Columns().
    Masked<std::string> mStageID;
    Masked<int> mSpawnOrder;
    Masked<int> mSpawnRangeMin;
    Masked<int> mRemainMob;
    Masked<int> mSpawnNum;
    Masked<std::string> mMonster1ID;
    Masked<int> mMonster1LV;
    Masked<std::string> mMonster2ID;
    Masked<int> mMonster2LV;
    Masked<std::string> mMonster3ID;
    Masked<int> mMonster3LV;
    Masked<std::string> mMonster4ID;
    Masked<int> mMonster4LV;
    Masked<std::string> mMonster5ID;
    Masked<int> mMonster5LV;
    Masked<std::string> mMonster6ID;
    Masked<int> mMonster6LV;
    Masked<std::string> mMonster7ID;
    Masked<int> mMonster7LV;
    Masked<std::string> mMonster8ID;
    Masked<int> mMonster8LV;
    Masked<std::string> mMonster9ID;
    Masked<int> mMonster9LV;
    Masked<std::string> mMonster10ID;
    Masked<int> mMonster10LV;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, StageInfo>;

// The key and row types must match the extern template line above, or that line would no longer
// cover this base class.
class StageInfoTable : public DataParser<int, StageInfo> {
public:
    StageInfoTable();
};
