#pragma once
// The battle's effect templates: every effect the tables and the battle name (muzzle
// flashes, hits, slashes, explosions, deaths, box openings, buffs, heals, spawns, level-ups)
// is a pool template under its name, drawn with the sprite frames of the Effect and
// Projectile art and with particles. Templates face left; PlayEffect::SetDir mirrors them.
// Their renderers sit on the ObjectOver layer: a copy played on its own shows over every
// object, one in a PlayEffect holder sorts with the holder's group.

#include <span>
#include <string_view>

// the names of every effect template
std::span<const std::string_view> EffectTemplateNames();
// Registers them (again: the latest registration wins).
void RegisterEffectTemplates();
