#pragma once
// The pool templates of the shots: "Bullet", "BulletShell", "BulletRemover" and one visual per projectile
// picture (the row's Image in upper case: a sprite of the "Projectile" collection with a
// trigger tagged "bullet_child", "NONE" an unseen strike area for melee rows). Registering
// them also plugs the shots into the character core (CharHooks: a character's shots, its
// shells and its effect node).

#include <span>
#include <string_view>

// every visual template name, in the order they are registered
std::span<const std::string_view> ShotVisualNames();
void RegisterShotTemplates();
