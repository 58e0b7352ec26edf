#pragma once
// Where a chat donation or a met viewer request pays its mana dust and gold. The profile
// owner installs the mana-dust hook (adding to the profile and refreshing the currency
// display) and the run state the gold hook (adding to the run); until they exist nothing
// is paid, though the reward text is still given.

#include <functional>

struct LiveRewardHooks {
    static inline std::function<void(int)> AddManaDust;
    static inline std::function<void(int)> AddRunGold;
};
