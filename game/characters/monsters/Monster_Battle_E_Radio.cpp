/*
 * Hands its fight, set-up, release and reset to the shared radio functions, passing itself along
 * with the two weapon ids that are its own.
 */
#include "characters/monsters/Monster_Battle_E_Radio.h"

#include "characters/monsters/RadioPattern.h"

void Monster_Battle_E_Radio::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    RadioBattle(*this, t, d, "M30091A", "M30091B");
}

void Monster_Battle_E_Radio::InitChar() {
    // The base set-up runs first, so RadioInit gets a character that is already initialised.
    EnemyChar::InitChar();
    RadioInit(*this);
}

void Monster_Battle_E_Radio::DestoryAttached() {
    EnemyChar::DestoryAttached();
    RadioRelease(*this);
}

void Monster_Battle_E_Radio::ResetBehaviour() { RadioReset(*this); }

void Monster_Battle_E_Radio::PlayCasting(float duration) {
    // The gauge may be absent, and then the call does nothing.
    if (CastingDialog) CastingDialog->Play(duration);
}
