#pragma once
// What an item box holds: the item, and for ammunition boxes the rounds and magazines its
// creator sets.

#include <string>

class ItemInfo;

class DropItemBoxData {
public:
    // Looks the item row up now; an unknown id leaves ItemData null.
    explicit DropItemBoxData(std::string itemID);

    std::string ItemID;
    int Ammo = 0;
    int Mag = 0;
    // A row of the item table: valid while the tables that were current at creation live.
    const ItemInfo* ItemData = nullptr;
};
