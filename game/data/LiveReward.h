#pragma once
// The reward rule shared by chat donations and met viewer requests: an item names the
// reward and is granted with its count (at least 1); otherwise the first positive draw of
// experience, then mana dust, then gold is the reward. Each is paid through LiveRewardHooks as it is announced.

#include <optional>
#include <string>
#include <string_view>

struct LiveRewardRanges {
    std::string_view ItemID;
    int ItemNum = 1;
    int ExpMin = 0;
    int ExpMax = 0;
    int ManaMin = 0;
    int ManaMax = 0;
    int GoldMin = 0;
    int GoldMax = 0;
};

std::optional<std::string> PayLiveReward(const LiveRewardRanges& reward);
