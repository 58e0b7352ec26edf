#pragma once
// GameType: the fixed numbers and keys of the game. Several have no reader and are kept
// with the others so the set stays whole.

#include <cstdint>

#include "profile/UserData.h"

class GameType {
public:
    static constexpr int MAX_LEVEL = 100;  // highest run level of a character
    static constexpr float MAP_WIDTH = 100.0f;
    static constexpr int MAX_DEX_LEVEL_VALUE = 1000;
    static constexpr std::int64_t MAKE_GEM_BS_L = 10;
    static constexpr std::int64_t MAKE_GEM_BS_H = 100;
    static constexpr int MAX_ITEM_COUNT = 15;
    static constexpr int MAX_WEAPON_SKILL_LEVEL = 10;
    static constexpr int MAX_WEAPON_SKILL_LEVEL_VALUE = 1000;
    // the character selected in a new profile
    static constexpr const char* DefaultCharId = UserData::kDefaultCharId;
    // shown when a game-services feature is asked for without sign-in
    static constexpr const char* MsgSocialLoginFail = "txt_social_aos_login_fail";
};

// GameCharId: ids of the special characters.
class GameCharId {
public:
    static constexpr const char* MAIN = "richard";
    static constexpr const char* SISTER = "sister";
    static constexpr const char* CATAPULT = "catapult";
    static constexpr const char* FIRST_HERO = "franz";
    static constexpr const char* FIRST_BOSS = "bjorn";
    static constexpr const char* LUDWIG_BLACKPRINCE = "blackprince_s";
};
