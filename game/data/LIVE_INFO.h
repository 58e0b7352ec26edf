#pragma once
// Reads the live-chat events. Lists are new lists of rows in file order; chance tests are
// a fraction of 1 rolled with Util::Rand, in exactly the order each lookup states.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/LiveInfo.h"

class LIVE_INFO {
public:
    static LiveInfoTable* Table();
    static int Total();
    static const LiveInfo* Get(std::string_view id);

    // Every row of the condition that the play count allows; no chance test.
    static std::vector<const LiveInfo*> Get(eLiveCondition condition, int playCount);
    // Every row whose chance test passes (one test per row, made first, for every row) and
    // that has the condition, exactly that value and a play count it allows.
    static std::vector<const LiveInfo*> Get(eLiveCondition condition, std::string_view value, int playCount);
    // Every row of the condition that the play count allows whose value, read as a number
    // (0 when it is none), lies in [min, max], and whose chance test then passes (tests are
    // made only for rows that passed the others).
    static std::vector<const LiveInfo*> Get(eLiveCondition condition, float min, float max, int playCount);

    static bool UseLimit(const LiveInfo& data) { return data.Limit() > 0; }
    static bool UseGameLimit(const LiveInfo& data) { return data.GameLimit() > 0; }
    // A uniform draw over [DelayMin, DelayMax].
    static float GetDelay(const LiveInfo& data);
    // Pays the donation and gives the text of the donation line; absent for none.
    static std::optional<std::string> RewardDonation(const LiveInfo& data);
};
