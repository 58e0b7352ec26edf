#pragma once
// The stat block a battle character is built with: from a playable character's row, or
// from a monster's row, scaled by the monster level row when there is one. The block is a
// copy; it keeps no pointer to the rows it was made from.

#include <string>

class CharInfo;
class MonsterInfo;
class MonsterLvInfo;

class CharStatData {
public:
    CharStatData() = default;
    // A playable character: no experience or gold of its own.
    explicit CharStatData(const CharInfo& data);
    // A monster at its base values: no control, reload speed or magazines, and its
    // critical defence is its defence.
    explicit CharStatData(const MonsterInfo& data);
    // A monster scaled by its level row; without one (null), the base values. Whole-number
    // stats are the single-precision product rounded to the nearest, halves to even; both
    // defences scale the row's Defense.
    CharStatData(const MonsterInfo& data, const MonsterLvInfo* lvData);

    // identity
    std::string ID;
    bool IsMob = false;

    // body
    float Radius = 0.0f;
    float Height = 0.0f;

    // combat
    int Damage = 0;
    float Defense = 0.0f;
    float CritDefense = 0.0f;
    int Health = 0;
    float CritDamage = 0.0f;
    float Mobility = 0.0f;
    float FireRate = 0.0f;
    int Range = 0;
    float ProjectileSpeed = 0.0f;
    float CritChance = 0.0f;
    float ResistStopping = 0.0f;
    float ResistKnockBack = 0.0f;
    float ResistKnockDown = 0.0f;

    // the player's guns
    float Control = 0.0f;
    float ReloadSpeed = 0.0f;
    int MaxMagazine = 0;

    // what a kill pays
    int Exp = 0;
    int GoldNum = 0;
};
