#pragma once
// Where a chat donation or a met viewer request pays its reward. The run state installs
// them when it is made: experience to the run, gold to the run and the profile, an item
// (with its count) to the profile's inventory, and mana dust to the profile unless its owner installed a
// hook of its own. Until then nothing is paid, though the reward text is still given.

#include <functional>
#include <string>

struct LiveRewardHooks {
    static inline std::function<void(int)> AddManaDust;
    static inline std::function<void(int)> AddRunGold;
    static inline std::function<void(int)> AddRunExp;
    static inline std::function<void(const std::string& /*itemID*/, int /*num*/)> AddItem;
};
