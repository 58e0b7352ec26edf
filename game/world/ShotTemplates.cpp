/*
 * Turns a fixed table of projectile looks into pool templates and connects the character code to
 * the shot code. RegisterShotTemplates registers the three behaviour templates, then one template
 * per table row, whose builder runs BuildVisual on the new root. The same table supplies
 * ShotVisualNames, so the listed names and the registered templates cannot drift apart. Last, it
 * fills three CharHooks entries, through which characters fire, drop shells and find the effect
 * node without calling the world classes themselves.
 */
#include "world/ShotTemplates.h"

#include <array>
#include <string>

#include "characters/BaseChar.h"
#include "characters/CharHooks.h"
#include "core/ProjectLayers.h"
#include "core/SpriteCollectionExtension.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"
#include "world/Bullet.h"
#include "world/BulletRemover.h"
#include "world/BulletShell.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "world/SortingLayerUtil.h"

namespace {

struct Visual {
    std::string_view name;    // the template: the picture's name in upper case
    std::string_view sprite;  // the picture in the "Projectile" collection; empty: unseen
    float radius;             // the trigger, in the projectile's units before its row's scale
};

// The array size is deduced from the rows, so a new look needs only a new row here; its name,
// template and trigger radius all follow from it.
constexpr std::array kVisuals{
    Visual{"BULLET_SMALL", "bullet_small", 0.08f},
    Visual{"BULLET_MEDIUM", "bullet_medium", 0.1f},
    Visual{"BULLET_LARGE", "bullet_large", 0.12f},
    Visual{"BULLET_PELLET", "bullet_pellet", 0.07f},
    Visual{"BULLET_ENERGY", "bullet_energy", 0.14f},
    Visual{"BULLET_ENEMY", "bullet_enemy", 0.12f},
    Visual{"BULLET_ENEMY_LARGE", "bullet_enemy_large", 0.16f},
    Visual{"MISSILE_SMALL", "missile_small", 0.14f},
    Visual{"GRENADE", "grenade", 0.14f},
    Visual{"RAIL_BOLT", "rail_bolt", 0.12f},
    Visual{"SPARK", "spark", 0.08f},
    Visual{"FLAME", "flame", 0.22f},
    // the bosses' barrages
    Visual{"BOSS_SPINE", "boss_spine", 0.1f},
    Visual{"BOSS_SPORE", "boss_spore", 0.16f},
    Visual{"BOSS_ICE_SHARD", "boss_ice_shard", 0.12f},
    Visual{"BOSS_FIREBALL", "boss_fireball", 0.2f},
    Visual{"BOSS_METEOR", "boss_meteor", 0.26f},
    Visual{"BOSS_SKULL", "boss_skull", 0.18f},
    Visual{"BOSS_DARK_BOLT", "boss_dark_bolt", 0.12f},
    Visual{"BOSS_COLA_CAN", "boss_cola_can", 0.16f},
    Visual{"BOSS_COLA_DROP", "boss_cola_drop", 0.1f},
    Visual{"BOSS_LIGHTNING", "boss_lightning", 0.18f},
    // a melee strike: the area the blade sweeps, nothing drawn
    Visual{"NONE", "", 0.5f},
};

void BuildVisual(engine::GameObject& root, const Visual& look) {
    root.SetTag("bullet_child");
    root.SetLayer(ProjectLayers::kProjectileLayer);
    root.AddComponent<engine::CircleCollider>()->SetRadius(look.radius);
    // The collider is already in place here, so a row without a sprite still gets its trigger:
    // "NONE" ends up as a bare circle of radius 0.5.
    if (look.sprite.empty()) return;
    auto* sprite = root.AddComponent<engine::CollectionSprite>();
    SpriteCollectionExtension::SetSprite(sprite, "Projectile", std::string(look.sprite));
    sprite->SetSorting(SortingLayerUtil::OBJECT(), 0);
}

}  // namespace

std::span<const std::string_view> ShotVisualNames() {
    // Static because the returned span only points at this storage; a local array would be gone
    // when the caller reads it. It is filled once, on the first call, in table order.
    static const std::array<std::string_view, kVisuals.size()> names = [] {
        std::array<std::string_view, kVisuals.size()> list{};
        for (std::size_t i = 0; i < kVisuals.size(); ++i) list[i] = kVisuals[i].name;
        return list;
    }();
    return names;
}

void RegisterShotTemplates() {
    // The guards keep a template that is already registered. The visuals below have no such guard
    // and are registered again on each call.
    if (!engine::Resources::HasTemplate("Bullet")) Bullet::RegisterTemplate();
    if (!engine::Resources::HasTemplate("BulletShell")) BulletShell::RegisterTemplate();
    if (!engine::Resources::HasTemplate("BulletRemover")) BulletRemover::RegisterTemplate();
    for (const Visual& look : kVisuals) {
        // Capturing by reference is sound because look refers to an element of kVisuals, which has
        // static storage; the builder can run long after this loop has ended.
        engine::Resources::RegisterTemplate(std::string(look.name),
                                            [&look](engine::GameObject& root) { BuildVisual(root, look); });
    }
    CharHooks& hooks = CharHooks::Get();
    // The hooks take references while the world functions take pointers, so the lambdas only adapt
    // the arguments; weapon and target are already pointers and pass through unchanged, null
    // included.
    hooks.Fire = [](BaseChar& shooter, const engine::Vector3& start, const engine::Vector3& dir, int damage,
                    float control, const WeaponInfo* weapon, const FireInfo& fire, BaseObject* target, float height) {
        GameUtil::Fire(&shooter, start, dir, damage, control, weapon, &fire, target, height);
    };
    hooks.CreateShell = [](BaseChar& shooter, const ShellInfo& shell, const engine::Vector3& point, int sortingOrder) {
        BulletShell::CreateShell(&shooter, &shell, point, sortingOrder);
    };
    hooks.EffectNode = [] { return ObjectManager::Node(); };
}
