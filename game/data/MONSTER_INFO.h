#pragma once
// Reads the monster table: monsters, reward boxes and battle objects by id, their look
// row and the two kind tests.

#include <string_view>

#include "data/records/MonsterInfo.h"

class CharSubInfo;

class MONSTER_INFO {
public:
    static MonsterInfoTable* Table();
    static int Total();
    static const MonsterInfo* Get(std::string_view id);
    static bool Valid(std::string_view id);

    // The look row keyed by the monster's id; null for a null row or a monster without one.
    static const CharSubInfo* GetSub(const MonsterInfo* data);

    // A monster that fights: a row of kind Nomal, Elite or Boss.
    static bool IsMob(std::string_view id);
    // A battle object: a row of kind Object, Box_Good or Box_SP.
    static bool IsObj(std::string_view id);
};
