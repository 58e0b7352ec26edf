#pragma once
// ObjectChar: a destructible object of a stage (an explosive barrel, say), made from a monster
// row whose look row names this class. It is shot like a monster and shows the target
// markers while aimed at; when it breaks it plays its death effect and sound, credits the
// kill, counts toward the viewers' "MonsterType" request with its type's name (for example
// "Object"), drops its loot and leaves after its death clip. It neither moves nor fights.
//
// Its live-chat count and its loot go through the enemies' hooks
// (EnemyChar::Hooks::ChatCountUpRequest and Drop), as every monster's do.

#include "characters/BaseChar.h"

class MonsterInfo;
class MonsterLvInfo;

class ObjectChar : public BaseChar {
public:
    const MonsterInfo* MonsterData() const { return monsterData_; }
    const MonsterLvInfo* MonsterLvData() const { return monsterLvData_; }

    // set-up from its row at level, with the level row of the row's own type (GameUtil::CreateMob)
    void SetByData(const MonsterInfo& data, int level);
    void PlayDieEffect();
    // what breaking it sets off: the request count and the loot
    void DieTrriger();

    // ---- BaseChar ----
    void OnTarget() override;
    void OffTarget() override;
    void OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) override;
    void InitChar() override;

    // the template "ObjectChar" and the class's set-up with the monster builders
    static void RegisterTemplate();

private:
    const MonsterInfo* monsterData_ = nullptr;
    const MonsterLvInfo* monsterLvData_ = nullptr;
};
