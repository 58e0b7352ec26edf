#pragma once
// Reads the character and job skills.

#include <string_view>

#include "data/records/SkillInfo.h"

class SKILL_INFO {
public:
    static SkillInfoTable* Table();
    static int Total();
    static const SkillInfo* Get(std::string_view id);
    // A healing skill restores health (RecoveryHP above 0).
    static bool IsHeal(const SkillInfo& data);
    // A summoning skill names a monster that the monster table has.
    static bool IsSummon(const SkillInfo& data);
};
