#pragma once
// EffectCtrl: the floating words and numbers of the battle over world objects, and one-shot
// effects at a point. Each text has its own size, colour, anchor and motion; the text sorts
// by its owner's ground point. Every operation expects an owner, except LevelUp, which
// shows nothing without one. The texts are returned for callers that follow them; none
// without a pool.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"

namespace engine {
class Transform;
}
class BaseObject;
class TM_TextEffect;
class TextEffect;

class EffectCtrl {
public:
    // the damage number, falling off beside the owner; bigger and fully red for a crit
    static TM_TextEffect* Damage(const BaseObject* owner, int damage, int maxHP, bool crit);
    // "MAX" for -1, else the amount without a sign
    static TM_TextEffect* Heal(const BaseObject* owner, int heal);
    static TM_TextEffect* GetGold(const BaseObject* owner, int count);
    // "MAX" for -1, "+n" for a gain, else the count as it is
    static TM_TextEffect* GetAmmo(const BaseObject* owner, int count);
    static TM_TextEffect* MAX(const BaseObject* owner, const engine::Color& c);
    static TM_TextEffect* LevelUp(const BaseObject* c, int level);
    // the older damage text, growing with the share of the health the hit took
    static TextEffect* DamageUp(const BaseObject* owner, int damage, int maxHP, const engine::Color& color);

    // The named effect from the pool under parent at world position pos, given back after
    // its template's play time (10 s without settings). Nothing for an empty or unknown name.
    static void Play(const std::string& effectName, const engine::Vector3& pos, engine::Transform* parent);

    // the rules behind the texts
    // From DmgMin to DmgMax as the hit nears a fifth of the health; full for no health.
    static engine::Color DamageColor(int damage, int maxHP);
    // The share of the health times 300, rounded, kept within 24 to 34; 34 for no health.
    static int DamageUpSize(int damage, int maxHP);

    // Gold picked up in a run rises over the character the stage camera follows (one
    // listener on PlayDataHooks::GoldPicked, however often this runs).
    static void InstallPlayDataHooks();
};
