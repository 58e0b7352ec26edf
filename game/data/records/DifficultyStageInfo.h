/*
 * Describes one row of the stage table and the int-keyed table that holds such rows. Columns()
 * ties each column name to the member that receives it, and callers then read the row through
 * public fields or, for masked members, through getters that unmask a copy. The ten stage groups
 * repeat the same five columns, so a change to one group nearly always has to be made in all ten.
 * The class only carries values: picking a stage from the candidates is left to the code that
 * reads the row.
 */
#pragma once
// One step of a difficulty's stage sequence with up to ten candidate stages.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class DifficultyStageInfo {
public:
    // The table key, matching the int in DataParser<int, DifficultyStageInfo>. Since the key is
    // this number and not DifficultyID, many rows can carry the same DifficultyID, one for each
    // step. It is the only int column here that is left unmasked.
    int Index = 0;
    // Says which difficulty the row belongs to. It is an ordinary column, so collecting a
    // difficulty's steps means comparing this value row by row, not looking it up as the key.
    std::string DifficultyID() const { return mDifficultyID.Get(); }
    // Kept apart from Index: the key identifies the row, while this value is the row's place
    // within its difficulty.
    int SpawnOrder() const { return mSpawnOrder.Get(); }
    // First of ten groups with the same shape: ID, MInPlay, MaxPlay, PreviousID and Chance. The
    // groups are separate members, not an array, so code that walks the candidates has to name
    // each getter or build its own list. The string is returned by value, so a pointer taken from
    // c_str() on the result is good only until the end of that expression unless the string is
    // stored first.
    std::string Stage1ID() const { return mStage1ID.Get(); }
    // The spelling MInPlay, with a capital I, is shared by the getter, the member and the column
    // string in all ten groups. The getter and member names can be changed by themselves, but the
    // string is the declared column name and has to stay in step with the table data.
    int Stage1MInPlay() const { return mStage1MInPlay.Get(); }
    // The class does not compare this with Stage1MInPlay or swap the two; both come back just as
    // the row holds them.
    int Stage1MaxPlay() const { return mStage1MaxPlay.Get(); }
    std::string Stage1PreviousID() const { return mStage1PreviousID.Get(); }
    // A plain float, read and written directly, which starts at 0 until the row is filled. The ten
    // chances are independent fields and are not scaled to a common total here.
    float Stage1Chance = 0.0f;
    std::string Stage2ID() const { return mStage2ID.Get(); }
    int Stage2MInPlay() const { return mStage2MInPlay.Get(); }
    int Stage2MaxPlay() const { return mStage2MaxPlay.Get(); }
    std::string Stage2PreviousID() const { return mStage2PreviousID.Get(); }
    float Stage2Chance = 0.0f;
    std::string Stage3ID() const { return mStage3ID.Get(); }
    int Stage3MInPlay() const { return mStage3MInPlay.Get(); }
    int Stage3MaxPlay() const { return mStage3MaxPlay.Get(); }
    std::string Stage3PreviousID() const { return mStage3PreviousID.Get(); }
    float Stage3Chance = 0.0f;
    std::string Stage4ID() const { return mStage4ID.Get(); }
    int Stage4MInPlay() const { return mStage4MInPlay.Get(); }
    int Stage4MaxPlay() const { return mStage4MaxPlay.Get(); }
    std::string Stage4PreviousID() const { return mStage4PreviousID.Get(); }
    float Stage4Chance = 0.0f;
    std::string Stage5ID() const { return mStage5ID.Get(); }
    int Stage5MInPlay() const { return mStage5MInPlay.Get(); }
    int Stage5MaxPlay() const { return mStage5MaxPlay.Get(); }
    std::string Stage5PreviousID() const { return mStage5PreviousID.Get(); }
    float Stage5Chance = 0.0f;
    std::string Stage6ID() const { return mStage6ID.Get(); }
    int Stage6MInPlay() const { return mStage6MInPlay.Get(); }
    int Stage6MaxPlay() const { return mStage6MaxPlay.Get(); }
    std::string Stage6PreviousID() const { return mStage6PreviousID.Get(); }
    float Stage6Chance = 0.0f;
    std::string Stage7ID() const { return mStage7ID.Get(); }
    int Stage7MInPlay() const { return mStage7MInPlay.Get(); }
    int Stage7MaxPlay() const { return mStage7MaxPlay.Get(); }
    std::string Stage7PreviousID() const { return mStage7PreviousID.Get(); }
    float Stage7Chance = 0.0f;
    std::string Stage8ID() const { return mStage8ID.Get(); }
    int Stage8MInPlay() const { return mStage8MInPlay.Get(); }
    int Stage8MaxPlay() const { return mStage8MaxPlay.Get(); }
    std::string Stage8PreviousID() const { return mStage8PreviousID.Get(); }
    float Stage8Chance = 0.0f;
    std::string Stage9ID() const { return mStage9ID.Get(); }
    int Stage9MInPlay() const { return mStage9MInPlay.Get(); }
    int Stage9MaxPlay() const { return mStage9MaxPlay.Get(); }
    std::string Stage9PreviousID() const { return mStage9PreviousID.Get(); }
    float Stage9Chance = 0.0f;
    // The last group. An eleventh candidate would need four getters and a public chance here, four
    // masked members below, and five new entries in Columns(), placed where the new columns stand
    // in the table.
    std::string Stage10ID() const { return mStage10ID.Get(); }
    int Stage10MInPlay() const { return mStage10MInPlay.Get(); }
    int Stage10MaxPlay() const { return mStage10MaxPlay.Get(); }
    std::string Stage10PreviousID() const { return mStage10PreviousID.Get(); }
    float Stage10Chance = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // The tuple has 53 entries: Index, DifficultyID and SpawnOrder, then ten groups of five.
        // Counting from 0, the ID of stage N is entry 3 + 5 * (N - 1), so Stage1ID is entry 3,
        // Stage10ID is entry 48 and Stage10Chance is the last, entry 52. Entries point at the
        // masked members and not at the getters, because a reader has to write to them; being a
        // member, this function may name them although they are private. A member without an entry
        // here is not filled from the table.
        return std::tuple{
            Column<&DifficultyStageInfo::Index>("Index"),
            Column<&DifficultyStageInfo::mDifficultyID>("DifficultyID"),
            Column<&DifficultyStageInfo::mSpawnOrder>("SpawnOrder"),
            Column<&DifficultyStageInfo::mStage1ID>("Stage1ID"),
            Column<&DifficultyStageInfo::mStage1MInPlay>("Stage1MInPlay"),
            Column<&DifficultyStageInfo::mStage1MaxPlay>("Stage1MaxPlay"),
            Column<&DifficultyStageInfo::mStage1PreviousID>("Stage1PreviousID"),
            Column<&DifficultyStageInfo::Stage1Chance>("Stage1Chance"),
            Column<&DifficultyStageInfo::mStage2ID>("Stage2ID"),
            Column<&DifficultyStageInfo::mStage2MInPlay>("Stage2MInPlay"),
            Column<&DifficultyStageInfo::mStage2MaxPlay>("Stage2MaxPlay"),
            Column<&DifficultyStageInfo::mStage2PreviousID>("Stage2PreviousID"),
            Column<&DifficultyStageInfo::Stage2Chance>("Stage2Chance"),
            Column<&DifficultyStageInfo::mStage3ID>("Stage3ID"),
            Column<&DifficultyStageInfo::mStage3MInPlay>("Stage3MInPlay"),
            Column<&DifficultyStageInfo::mStage3MaxPlay>("Stage3MaxPlay"),
            Column<&DifficultyStageInfo::mStage3PreviousID>("Stage3PreviousID"),
            Column<&DifficultyStageInfo::Stage3Chance>("Stage3Chance"),
            Column<&DifficultyStageInfo::mStage4ID>("Stage4ID"),
            Column<&DifficultyStageInfo::mStage4MInPlay>("Stage4MInPlay"),
            Column<&DifficultyStageInfo::mStage4MaxPlay>("Stage4MaxPlay"),
            Column<&DifficultyStageInfo::mStage4PreviousID>("Stage4PreviousID"),
            Column<&DifficultyStageInfo::Stage4Chance>("Stage4Chance"),
            Column<&DifficultyStageInfo::mStage5ID>("Stage5ID"),
            Column<&DifficultyStageInfo::mStage5MInPlay>("Stage5MInPlay"),
            Column<&DifficultyStageInfo::mStage5MaxPlay>("Stage5MaxPlay"),
            Column<&DifficultyStageInfo::mStage5PreviousID>("Stage5PreviousID"),
            Column<&DifficultyStageInfo::Stage5Chance>("Stage5Chance"),
            Column<&DifficultyStageInfo::mStage6ID>("Stage6ID"),
            Column<&DifficultyStageInfo::mStage6MInPlay>("Stage6MInPlay"),
            Column<&DifficultyStageInfo::mStage6MaxPlay>("Stage6MaxPlay"),
            Column<&DifficultyStageInfo::mStage6PreviousID>("Stage6PreviousID"),
            Column<&DifficultyStageInfo::Stage6Chance>("Stage6Chance"),
            Column<&DifficultyStageInfo::mStage7ID>("Stage7ID"),
            Column<&DifficultyStageInfo::mStage7MInPlay>("Stage7MInPlay"),
            Column<&DifficultyStageInfo::mStage7MaxPlay>("Stage7MaxPlay"),
            Column<&DifficultyStageInfo::mStage7PreviousID>("Stage7PreviousID"),
            Column<&DifficultyStageInfo::Stage7Chance>("Stage7Chance"),
            Column<&DifficultyStageInfo::mStage8ID>("Stage8ID"),
            Column<&DifficultyStageInfo::mStage8MInPlay>("Stage8MInPlay"),
            Column<&DifficultyStageInfo::mStage8MaxPlay>("Stage8MaxPlay"),
            Column<&DifficultyStageInfo::mStage8PreviousID>("Stage8PreviousID"),
            Column<&DifficultyStageInfo::Stage8Chance>("Stage8Chance"),
            Column<&DifficultyStageInfo::mStage9ID>("Stage9ID"),
            Column<&DifficultyStageInfo::mStage9MInPlay>("Stage9MInPlay"),
            Column<&DifficultyStageInfo::mStage9MaxPlay>("Stage9MaxPlay"),
            Column<&DifficultyStageInfo::mStage9PreviousID>("Stage9PreviousID"),
            Column<&DifficultyStageInfo::Stage9Chance>("Stage9Chance"),
            Column<&DifficultyStageInfo::mStage10ID>("Stage10ID"),
            Column<&DifficultyStageInfo::mStage10MInPlay>("Stage10MInPlay"),
            Column<&DifficultyStageInfo::mStage10MaxPlay>("Stage10MaxPlay"),
            Column<&DifficultyStageInfo::mStage10PreviousID>("Stage10PreviousID"),
            Column<&DifficultyStageInfo::Stage10Chance>("Stage10Chance"),
        };
    }

private:
    // These 42 masked members and the 11 public fields make up the 53 columns. Their order mirrors
    // the columns for ease of checking, but the tuple decides the column order, since it names
    // each member by pointer.
    Masked<std::string> mDifficultyID;
    Masked<int> mSpawnOrder;
    Masked<std::string> mStage1ID;
    Masked<int> mStage1MInPlay;
    Masked<int> mStage1MaxPlay;
    Masked<std::string> mStage1PreviousID;
    Masked<std::string> mStage2ID;
    Masked<int> mStage2MInPlay;
    Masked<int> mStage2MaxPlay;
    Masked<std::string> mStage2PreviousID;
    Masked<std::string> mStage3ID;
    Masked<int> mStage3MInPlay;
    Masked<int> mStage3MaxPlay;
    Masked<std::string> mStage3PreviousID;
    Masked<std::string> mStage4ID;
    Masked<int> mStage4MInPlay;
    Masked<int> mStage4MaxPlay;
    Masked<std::string> mStage4PreviousID;
    Masked<std::string> mStage5ID;
    Masked<int> mStage5MInPlay;
    Masked<int> mStage5MaxPlay;
    Masked<std::string> mStage5PreviousID;
    Masked<std::string> mStage6ID;
    Masked<int> mStage6MInPlay;
    Masked<int> mStage6MaxPlay;
    Masked<std::string> mStage6PreviousID;
    Masked<std::string> mStage7ID;
    Masked<int> mStage7MInPlay;
    Masked<int> mStage7MaxPlay;
    Masked<std::string> mStage7PreviousID;
    Masked<std::string> mStage8ID;
    Masked<int> mStage8MInPlay;
    Masked<int> mStage8MaxPlay;
    Masked<std::string> mStage8PreviousID;
    Masked<std::string> mStage9ID;
    Masked<int> mStage9MInPlay;
    Masked<int> mStage9MaxPlay;
    Masked<std::string> mStage9PreviousID;
    Masked<std::string> mStage10ID;
    Masked<int> mStage10MInPlay;
    Masked<int> mStage10MaxPlay;
    Masked<std::string> mStage10PreviousID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, DifficultyStageInfo>;

// The first template argument must be the type of the first column, here the int Index. The same
// pair of arguments appears in the extern declaration above and in the .cpp file, so all three
// change together.
class DifficultyStageInfoTable : public DataParser<int, DifficultyStageInfo> {
public:
    DifficultyStageInfoTable();
};
