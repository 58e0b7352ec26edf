#pragma once
// Reads the chest table and draws from it. A chest is every row of one GachaID, in file
// order; a draw weighs the rows by ItemProbability with one Util::RandRate over the
// weights (one float draw, or one integer draw when no weight is positive).

#include <optional>
#include <string>
#include <string_view>

#include "data/records/GachaInfo.h"

class GACHA_INFO {
public:
    static GachaInfoTable* Table();
    static int Total();
    static const GachaInfo* Get(int index);

    // Whether some row belongs to that chest; false for an empty id.
    static bool Valid(std::string_view gachaID);
    // One row of the chest, or none. With max above 0 and the chest's weights summing to
    // less than max, the rest (max - sum) is one more weight that draws nothing; with
    // max 0 some row is always drawn. An unknown chest makes no draw.
    static const GachaInfo* Get(std::string_view gachaID, float max);
    // The ItemID of Get's row, or none.
    static std::optional<std::string> GetItem(std::string_view gachaID, float max);
};
