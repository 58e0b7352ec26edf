#pragma once
// One tab of the equipment screens: its title text and the item ids it lists.

#include <string>
#include <utility>
#include <vector>

class EquipmentGroupData {
public:
    std::string Title;
    std::vector<std::string> ItemIDs;

    EquipmentGroupData() = default;
    EquipmentGroupData(std::string title, std::vector<std::string> itemIDs)
        : Title(std::move(title)), ItemIDs(std::move(itemIDs)) {}
};
