#pragma once
// CharHooks: what a battle character asks of the stage systems that plug themselves in: the
// shot launcher and the shell ejector of the shooting code and the object manager's effect
// node. Each system sets its hook once (when it registers its templates, say); a hook that is
// not set gives the stated fallback, so characters work in scenes and tests without them.

#include <functional>

#include "engine/base/Vector3.h"

namespace engine {
class Transform;
}
class BaseChar;
class BaseObject;
class FireInfo;
class ShellInfo;
class WeaponInfo;

struct CharHooks {
    // One shot of a fire row from start towards dir (GameUtil::Fire); height > 0 lifts it
    // above the ground. Unset: nothing leaves.
    std::function<void(BaseChar& shooter, const engine::Vector3& start, const engine::Vector3& dir, int damage,
                       float control, const WeaponInfo* weapon, const FireInfo& fire, BaseObject* target, float height)>
        Fire;
    // A spent shell dropped at point (BulletShell::CreateShell). Unset: none.
    std::function<void(BaseChar& shooter, const ShellInfo& shell, const engine::Vector3& point, int sortingOrder)>
        CreateShell;
    // The transform pooled effects of the stage are placed under (ObjectManager's node).
    // Unset or none: the scene root.
    std::function<engine::Transform*()> EffectNode;

    static CharHooks& Get();
    // every hook unset again (tests)
    static void Reset();
};
