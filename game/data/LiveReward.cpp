/*
 * Picks one reward from an item and three ranges, pays it through the matching hook and returns
 * its formatted text. The branches run in a fixed order and return as soon as one applies, so a
 * call grants at most one kind and leaves later ranges undrawn.
 */
#include "data/LiveReward.h"

#include <algorithm>

#include "core/STRING.h"
#include "core/UtilRandom.h"
#include "data/ITEM_INFO.h"
#include "data/LiveRewardHooks.h"

std::optional<std::string> PayLiveReward(const LiveRewardRanges& reward) {
    if (ITEM_INFO::Valid(reward.ItemID)) {
        const int num = std::max(reward.ItemNum, 1);
        // Calling an empty std::function throws, so this hook and the ones below are tested first.
        if (LiveRewardHooks::AddItem) {
            LiveRewardHooks::AddItem(std::string(reward.ItemID), num);
        }
        const std::optional<std::string> name = ITEM_INFO::GetName(reward.ItemID);
        if (!name) return std::nullopt;
        return STRING::GetFormat("txt_item_count", *name, num);
    }
    const int exp = Util::RandRange(reward.ExpMin, reward.ExpMax);
    // A draw of 0 pays nothing here and moves on to the mana dust draw.
    if (exp > 0) {
        if (LiveRewardHooks::AddRunExp) {
            LiveRewardHooks::AddRunExp(exp);
        }
        return STRING::GetFormat("txt_num_exp", exp);
    }
    const int mana = Util::RandRange(reward.ManaMin, reward.ManaMax);
    if (mana > 0) {
        if (LiveRewardHooks::AddManaDust) {
            LiveRewardHooks::AddManaDust(mana);
        }
        return STRING::GetFormat("txt_num_manadust", mana);
    }
    const int gold = Util::RandRange(reward.GoldMin, reward.GoldMax);
    if (gold > 0) {
        if (LiveRewardHooks::AddRunGold) {
            LiveRewardHooks::AddRunGold(gold);
        }
        return STRING::GetFormat("txt_num_gold", gold);
    }
    return std::nullopt;
}
