/*
 * Connects this monster to the shared radio pattern: set-up, battle, reset and release each go to
 * a template function that works on this object's fields. InitChar makes the cast gauge and
 * DestoryAttached gives it back.
 */
#include "characters/monsters/Monster_Battle_N_Radio.h"

#include "characters/monsters/RadioPattern.h"

void Monster_Battle_N_Radio::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    RadioBattle(*this, t, d, "M10012C", "M10012D");
}

void Monster_Battle_N_Radio::InitChar() {
    EnemyChar::InitChar();
    RadioInit(*this);
}

void Monster_Battle_N_Radio::DestoryAttached() {
    EnemyChar::DestoryAttached();
    RadioRelease(*this);
}

void Monster_Battle_N_Radio::ResetBehaviour() { RadioReset(*this); }

void Monster_Battle_N_Radio::PlayCasting(float duration) {
    // The gauge exists only if the creation hook is set, and it is gone after release, hence the
    // check.
    if (CastingDialog) CastingDialog->Play(duration);
}
