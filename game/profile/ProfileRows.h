#pragma once
// The table reads the profile makes, in one place. Each goes through the table registry;
// where a table's static accessor exists the read is that accessor's, so when the others
// arrive this file shrinks to calls of them. Every read gives null or an empty list when
// the registry or the table is missing.

#include <string>
#include <string_view>
#include <vector>

#include "data/EnumsItem.h"
#include "data/records/ChallengeInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/CollectionInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/ShopInfo.h"
#include "data/records/TraningInfo.h"
#include "data/records/TraningStatInfo.h"

namespace ProfileRows {

// characters
const CharInfo* Char(std::string_view charID);
const std::vector<CharInfo>& Chars();

// items
const ItemInfo* Item(std::string_view itemID);
const std::vector<ItemInfo>& Items();

// shop, training, collections, challenges
const std::vector<ShopInfo>& Shops();
const TraningInfo* Traning(std::string_view traningID);
const std::vector<TraningInfo>& Tranings();
const TraningStatInfo* TraningStat(std::string_view traningID, int lv);
const std::vector<CollectionInfo>& Collections();
// The non-empty item ids of a collection row, in column order.
std::vector<std::string> CollectionItemIDs(const CollectionInfo& row);
const std::vector<ChallengeInfo>& Challenges();
// Whether some challenge of scope ALL counts (type, value).
bool ConfirmChallenge(eMissionType type, std::string_view value);
// Whether some challenge whose scope, as decimal text, is charID counts (type, value).
bool ConfirmChallenge(std::string_view charID, eMissionType type, std::string_view value);

}  // namespace ProfileRows
