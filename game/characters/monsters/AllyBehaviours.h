#pragma once
// AllyBehaviours: the characters that fight on the player's side, each with its pooled template
// "Monster_<behaviour>": the pet dragon and the pet bird (PetChar; no hit collider, no
// projectile receiver) and the stronghold barrier (BarrierChar; only its trigger, no
// projectile receiver, so nothing can hit it). Registering also sets the classes "PetChar" and
// "BarrierChar" up from their rows as enemy characters, gives the registry's pets their owner
// (the player's dragon then takes each new level of the run),
// lets monsters hit by a pet turn on its owner and lets the stage flow put the pets next to the
// player. Registering again replaces the templates of those names.

class AllyBehaviours {
public:
    static void Register();
};
