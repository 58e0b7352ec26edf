#pragma once
// Reads the challenge table. A challenge counts for every character (ALL) or for the one
// character whose id, read as a decimal number, is its ChallengeType; an id that is not a
// number reads as 0 and so sees the ALL rows. Text comparisons are exact.

#include <string>
#include <string_view>
#include <vector>

#include "data/records/ChallengeInfo.h"

class CHALLENGE_INFO {
public:
    static ChallengeInfoTable* Table();
    static int Total();
    static const ChallengeInfo* Get(std::string_view id);
    // False for an empty id; otherwise whether a row has that key.
    static bool Valid(std::string_view id);

    // The MissionValue texts, in file order, of the character's rows of that mission type
    // whose value read as a number is strictly above min (the clear-time thresholds a run
    // beat, min being its time in whole minutes).
    static std::vector<std::string> GetValues(std::string_view charID, eMissionType type, float min);
    // The first row that rewards that item or character; none for an id the item or
    // character table does not know, so an empty reward column never matches.
    static const ChallengeInfo* FindByItemID(std::string_view itemID);
    static const ChallengeInfo* FindByCharID(std::string_view charID);
    // Whether an ALL row counts that mission type and value.
    static bool Confirm(eMissionType type, std::string_view value);
    // Whether a row of the character's scope counts that mission type and value.
    static bool Confirm(std::string_view charID, eMissionType type, std::string_view value);
    // The first row mirrored by that platform achievement; none for an empty id.
    static const ChallengeInfo* GetByGPGS(std::string_view id);

private:
    static int Scope(std::string_view charID);
};
