#pragma once
// GameUtil: the shared game rules that several subsystems call.

#include <functional>
#include <string>

#include "data/EnumsChar.h"
#include "data/records/ShopInfo.h"
#include "engine/base/Vector3.h"

class GameUtil {
public:
    // rewarded ads: true at once for a player who owns the remove-ads row, else one
    // rewarded-ad request (AdsHelper::ShowReward)
    static void ShowRewardAds(std::function<void(bool)> callback);

    // ---- buying ----
    // Buys a row by its price kind. Gold: after the confirmation, pays and books it, then
    // answers the confirmation's answer. Money: the same, answered through the booking.
    // Ad: a watched ad books it, then answers true. Mana rows are bought elsewhere and get
    // no answer. Sold out, too expensive or no confirmation window: false.
    static void BuyShop(const ShopInfo* data, std::function<void(bool)> callback);
    // Unlocks a character for its cost after the confirmation; answers true only then.
    static void BuyChar(const std::string& charID, std::function<void(bool)> callback);
    // Whether the player has the amount (a notice says which currency is short).
    static bool IsEnoughCost(eUnlockCostType type, int value);
    static void PayCost(eUnlockCostType type, int value);

    // a money-priced row between its confirmation and its grant
    static bool IsWaitShop;
    static void SetWaitShop(bool value);

    // Whether the lobby is showing with no run under way: bookings are granted at once then,
    // and queued otherwise.
    static bool IsLobbyShowing();

    // the player-facing texts of the shop rules: a toast, and a message box with OK
    static void ShowNotice(const std::string& text);
    static void ShowMessage(const std::string& text);

    // The drawing order of a point on the ground: lower on the screen draws in front (one
    // step per 0.001 of height), and at equal height further right (two steps per unit).
    static int CalSortingOrder(const engine::Vector3& groundPos);
};
