#pragma once
// ObjectManager: the stage's object manager, a scene singleton at the world origin whose
// node holds the stage's pooled world objects (projectiles, shells, effects) and whose
// routines time the shots around them: an attack step's fire events, the bursts that empty
// a magazine, and the follow-up shots a projectile fires from itself. Stopping all of its
// routines ends every pending shot.
//
// Node() is the parent of the stage's spawned objects; none (the scene root) while the
// stage has no object manager, so shots and shells work in scenes without one.

#include "core/Singleton.h"

class ObjectManager final : public Singleton<ObjectManager> {
public:
    // The stage's instance, made from "Prefab/ObjectManager" (registered on first need).
    static ObjectManager* Inst();
    static void RegisterTemplate();

};
