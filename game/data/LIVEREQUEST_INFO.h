#pragma once
// Reads the viewer requests.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/LiveRequestInfo.h"

class LIVEREQUEST_INFO {
public:
    static LiveRequestInfoTable* Table();
    static int Total();
    static const LiveRequestInfo* Get(std::string_view id);

    // Every row whose chance test passes (one test per row, made first, for every row) and
    // that has the condition and a play count it allows and, when `value` is not empty,
    // exactly that value.
    static std::vector<const LiveRequestInfo*> Get(eLiveCondition condition, std::string_view value, int playCount);

    static bool UseLimit(const LiveRequestInfo& data) { return data.Limit() > 0; }
    static bool UseGameLimit(const LiveRequestInfo& data) { return data.GameLimit() > 0; }
    static float GetDelay(const LiveRequestInfo& data);
    // Pays the reward of a met request and gives its text; absent for none.
    static std::optional<std::string> Reward(const LiveRequestInfo& data);
};
