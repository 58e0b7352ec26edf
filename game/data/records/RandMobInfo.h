/*
 * Holds ten numbered id and chance pairs under one group id, and declares the string-keyed table
 * of these groups. The row reader fills a record through the pointers in Columns; callers then
 * read ids by getter and chances as plain fields. The pairs are separate members and not an array,
 * so code that goes over the candidates has to name each one. No draw is made here: the record
 * only supplies the numbers.
 */
#pragma once
// A random monster group: up to ten weighted candidates.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class RandMobInfo {
public:
    // The key column: it names the group itself, not one of its candidates.
    std::string RandMonsterID() const { return mRandMonsterID.Get(); }
    std::string Monster1ID() const { return mMonster1ID.Get(); }
    // Belongs to the Monster1ID beside it; id and chance are linked only by the number in their
    // names. The initial 0.0f gives a slot that nothing has written a zero weight. Chances are
    // stored as read, neither summed nor scaled to a fixed total.
    float Monster1Chance = 0.0f;
    std::string Monster2ID() const { return mMonster2ID.Get(); }
    float Monster2Chance = 0.0f;
    std::string Monster3ID() const { return mMonster3ID.Get(); }
    float Monster3Chance = 0.0f;
    std::string Monster4ID() const { return mMonster4ID.Get(); }
    float Monster4Chance = 0.0f;
    std::string Monster5ID() const { return mMonster5ID.Get(); }
    float Monster5Chance = 0.0f;
    std::string Monster6ID() const { return mMonster6ID.Get(); }
    float Monster6Chance = 0.0f;
    std::string Monster7ID() const { return mMonster7ID.Get(); }
    float Monster7Chance = 0.0f;
    std::string Monster8ID() const { return mMonster8ID.Get(); }
    float Monster8Chance = 0.0f;
    std::string Monster9ID() const { return mMonster9ID.Get(); }
    float Monster9Chance = 0.0f;
    std::string Monster10ID() const { return mMonster10ID.Get(); }
    float Monster10Chance = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // One key plus ten pairs makes 21 entries. Each id comes directly before its chance, and
        // swapping two labels would still compile while assigning the columns to the wrong
        // members.
        return std::tuple{
            Column<&RandMobInfo::mRandMonsterID>("RandMonsterID"),
            Column<&RandMobInfo::mMonster1ID>("Monster1ID"),
            Column<&RandMobInfo::Monster1Chance>("Monster1Chance"),
            Column<&RandMobInfo::mMonster2ID>("Monster2ID"),
            Column<&RandMobInfo::Monster2Chance>("Monster2Chance"),
            Column<&RandMobInfo::mMonster3ID>("Monster3ID"),
            Column<&RandMobInfo::Monster3Chance>("Monster3Chance"),
            Column<&RandMobInfo::mMonster4ID>("Monster4ID"),
            Column<&RandMobInfo::Monster4Chance>("Monster4Chance"),
            Column<&RandMobInfo::mMonster5ID>("Monster5ID"),
            Column<&RandMobInfo::Monster5Chance>("Monster5Chance"),
            Column<&RandMobInfo::mMonster6ID>("Monster6ID"),
            Column<&RandMobInfo::Monster6Chance>("Monster6Chance"),
            Column<&RandMobInfo::mMonster7ID>("Monster7ID"),
            Column<&RandMobInfo::Monster7Chance>("Monster7Chance"),
            Column<&RandMobInfo::mMonster8ID>("Monster8ID"),
            Column<&RandMobInfo::Monster8Chance>("Monster8Chance"),
            Column<&RandMobInfo::mMonster9ID>("Monster9ID"),
            Column<&RandMobInfo::Monster9Chance>("Monster9Chance"),
            Column<&RandMobInfo::mMonster10ID>("Monster10ID"),
            Column<&RandMobInfo::Monster10Chance>("Monster10Chance"),
        };
    }

private:
    // Only the ids are masked, so these 11 fields cover the key and the ten candidates; the
    // chances stay public.
    Masked<std::string> mRandMonsterID;
    Masked<std::string> mMonster1ID;
    Masked<std::string> mMonster2ID;
    Masked<std::string> mMonster3ID;
    Masked<std::string> mMonster4ID;
    Masked<std::string> mMonster5ID;
    Masked<std::string> mMonster6ID;
    Masked<std::string> mMonster7ID;
    Masked<std::string> mMonster8ID;
    Masked<std::string> mMonster9ID;
    Masked<std::string> mMonster10ID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, RandMobInfo>;

// The first argument is the type of RandMonsterID, the second the record whose Columns describes a
// row.
class RandMobInfoTable : public DataParser<std::string, RandMobInfo> {
public:
    RandMobInfoTable();
};
