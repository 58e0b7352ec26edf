/*
 * Describes the battle effects as a table of plain data and builds objects from it on demand.
 * RegisterEffectTemplates gives the resource system one builder per table row; when called, Build
 * turns that row into a root with a play time, an optional sprite-frame child and up to two
 * particle children. EffectAnimation on the root later starts both kinds whenever a copy is
 * enabled. The builders and the name list refer into the table instead of copying it, so it must
 * stay alive and unchanged.
 */
#include "world/EffectTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "core/ExtensionCells.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteAnimation.h"
#include "ui/EffectUtil.h"
#include "world/EffectAnimation.h"

namespace {

using Range = engine::ParticleSystem::Range;

// One particle system of an effect: a burst at its start and/or a steady rate, going up
// (turned by `turn` degrees) within `angle` of it.
struct Particles {
    // The helpers and the table fill these fields by position, so moving or inserting a field
    // shifts the values after it without necessarily failing to compile.
    std::string_view colorA, colorB;  // start colours, drawn between
    int burst = 0;
    float rate = 0.0f;
    // Seconds. Each Range gives a lowest and a highest value, as do speed and size.
    Range life{0.3f, 0.5f};
    Range speed{2.0f, 4.0f};
    Range size{0.08f, 0.14f};
    float angle = 60.0f;
    float turn = 0.0f;
    // Slightly negative for smoke, spores and the monster spawn, and strongest for the bones at
    // 1.2.
    float gravity = 0.0f;
    float radius = 0.0f;
    // Size at the end of a particle's life, from 0.2 for sparks that shrink away to 1.8 for smoke
    // that swells.
    float sizeEnd = 0.3f;
    bool loop = false;
};

// The sprite frames of an effect: `count` frames named prefix_1 ... in a collection.
struct Frames {
    std::string_view collection, prefix;
    // 0 means the effect has no frames, which is what an empty {} in the table gives; Build then
    // creates no frame child.
    int count = 0;
    float fps = 24.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    bool loop = false;
};

// One row of the table. Leaving a particle slot out keeps its colorA empty, so {Sparks(3)} fills
// the first slot and leaves the second unused.
struct Look {
    std::string_view name;
    // Seconds until EffectCtrl::Play gives the copy back to the pool. It is set by hand and not
    // derived from the clip or the particle lifetimes, so check it when either changes.
    float playTime = 2.0f;
    Frames frames;
    std::array<Particles, 2> particles;  // colorA empty: unused
};

// palette of the art
constexpr std::string_view kGold = "#ffc933", kGoldShade = "#d8901c", kOrange = "#ff8a2a", kOrangeShade = "#c85a14",
                           kWhite = "#f4f1e8", kGray = "#9aa3b5", kGrayShade = "#5d6678", kSteel = "#c9d2e0",
                           kRed = "#ef4b4b", kRedShade = "#b52a35", kGreen = "#5fd35a", kGreenShade = "#2f9a45",
                           kGem = "#3fd6ff", kGemShade = "#1b8fd1", kMana = "#9b5cff", kManaShade = "#6a35c9",
                           kBlue = "#3f8cff", kBlueShade = "#2a5fc9", kPink = "#ff6fb1", kPinkShade = "#c23c7e";

// shared pieces
constexpr Particles Sparks(int count, float spread = 50.0f) {
    // The turn of 90 degrees swings the upward cone round to the left, the way templates face, so
    // the sparks fly forward.
    return {kGold, kWhite, count, 0.0f, {0.12f, 0.25f}, {3.0f, 6.0f}, {0.05f, 0.1f}, spread, 90.0f, 0.0f, 0.0f, 0.2f};
}
constexpr Particles Smoke(int count, float size) {
    // The given size is the upper end and 60% of it the lower: 0.5 draws sizes from 0.3 to 0.5.
    return {kGray, kWhite, count, 0.0f, {0.5f, 0.9f}, {0.4f, 1.2f}, {size * 0.6f, size}, 80.0f, 0.0f, -0.08f, 0.15f, 1.8f};
}
constexpr Particles Embers(int count) {
    // An angle of 180 lets the embers fly out in all directions, so no turn is needed.
    return {kOrange, kGold, count, 0.0f, {0.3f, 0.6f}, {2.0f, 5.0f}, {0.06f, 0.12f}, 180.0f, 0.0f, 0.6f, 0.0f, 0.2f};
}
constexpr Particles Aura(std::string_view a, std::string_view b) {
    // a handful at once, so the aura shows from its first frame, then a steady glow rising
    // round the whole body
    return {a, b, 8, 30.0f, {0.6f, 0.9f}, {0.6f, 1.1f}, {0.14f, 0.26f}, 20.0f, 0.0f, 0.0f, 0.45f, 0.45f, true};
}
constexpr Particles Rise(std::string_view a, std::string_view b, int count) {
    // Unlike Aura this is a single burst without a steady rate or loop, for moments such as a heal
    // rather than states that last.
    return {a, b, count, 0.0f, {0.6f, 1.0f}, {0.8f, 1.6f}, {0.1f, 0.2f}, 20.0f, 0.0f, 0.0f, 0.4f, 0.2f};
}

// Three frames at 40 a second last 0.075 s, well inside the 0.2 s play time of the smallest muzzle
// flash.
constexpr Frames Muzzle(float scale) { return {"Projectile", "muzzle_flash", 3, 40.0f, scale, scale}; }
constexpr Frames Hit(float scale) { return {"Effect", "hit_bullet", 4, 30.0f, scale, scale}; }
// The two scales are separate so that a wide swing can stretch the same art: 2.2 by 1.4 against
// 1.2 by 1.2.
constexpr Frames Slash(float sx, float sy) { return {"Effect", "slash", 3, 20.0f, sx, sy}; }
// Five frames at 20 a second last 0.25 s; the smoke and embers fill the rest of the longer play
// time.
constexpr Frames Explosion(float scale) { return {"Effect", "explosion", 5, 20.0f, scale, scale}; }

// The names are the keys effects are spawned by, so they must match their callers letter for
// letter, SPWAN_MONSTER included. Static storage matters too: registered builders keep references
// to these rows.
const std::array kLooks{
    // guns and blades
    Look{"FX_MUZZLE_SMALL", 0.2f, Muzzle(0.6f), {Sparks(3)}},
    Look{"FX_MUZZLE_MEDIUM", 0.2f, Muzzle(0.8f), {Sparks(5)}},
    Look{"FX_MUZZLE_LARGE", 0.3f, Muzzle(1.1f), {Sparks(7), Smoke(3, 0.25f)}},
    Look{"FX_MELEE_SLASH", 0.3f, Slash(1.2f, 1.2f), {}},
    Look{"FX_MELEE_SLASH_WIDE", 0.3f, Slash(2.2f, 1.4f), {Sparks(4, 80.0f)}},
    // hits
    Look{"FX_HIT_BULLET", 0.3f, Hit(0.7f), {Sparks(4)}},
    Look{"FX_HIT_SPARK", 0.4f, Hit(1.0f), {Sparks(10, 80.0f)}},
    Look{"FX_HIT_SLASH", 0.3f, Slash(0.8f, 0.8f), {Sparks(4)}},
    // the bosses' shots: ice splinters, a spore puff, a dark burst
    Look{"FX_HIT_ICE", 0.4f, Hit(0.7f), {Particles{kGem, kWhite, 10, 0.0f, {0.15f, 0.3f}, {2.5f, 5.0f}, {0.05f, 0.1f}, 80.0f, 90.0f, 0.4f, 0.0f, 0.2f}}},
    Look{"FX_HIT_SPORE", 0.6f, {}, {Particles{kMana, kPink, 10, 0.0f, {0.4f, 0.7f}, {0.5f, 1.4f}, {0.08f, 0.16f}, 180.0f, 0.0f, -0.05f, 0.1f, 1.6f}}},
    Look{"FX_HIT_DARK", 0.5f, Hit(0.8f), {Particles{kMana, kManaShade, 10, 0.0f, {0.2f, 0.4f}, {2.0f, 4.0f}, {0.06f, 0.12f}, 120.0f, 90.0f}}},
    // explosions
    Look{"FX_EXPLOSION_S", 1.0f, Explosion(1.0f), {Smoke(4, 0.3f), Embers(6)}},
    Look{"FX_EXPLOSION_SMALL", 1.0f, Explosion(1.1f), {Smoke(5, 0.35f), Embers(8)}},
    Look{"FX_EXPLOSION", 1.2f, Explosion(1.5f), {Smoke(7, 0.45f), Embers(12)}},
    Look{"FX_EXPLOSION_M", 1.2f, Explosion(1.7f), {Smoke(8, 0.5f), Embers(14)}},
    Look{"FX_EXPLOSION_L", 1.5f, Explosion(2.4f), {Smoke(12, 0.7f), Embers(20)}},
    Look{"EXPLOSION_HG", 1.2f, Explosion(1.8f), {Smoke(9, 0.55f), Embers(16)}},
    // deaths and boxes
    Look{"FX_DIE_SMOKE", 1.2f, {}, {Smoke(12, 0.6f), Particles{kGrayShade, kGray, 6, 0.0f, {0.3f, 0.5f}, {1.5f, 3.0f}, {0.1f, 0.18f}, 90.0f}}},
    Look{"FX_DIE_BONES", 1.2f, {}, {Particles{kWhite, kSteel, 10, 0.0f, {0.5f, 0.8f}, {3.0f, 5.0f}, {0.1f, 0.16f}, 50.0f, 0.0f, 1.2f, 0.1f, 0.8f}, Smoke(5, 0.4f)}},
    Look{"FX_BOX_OPEN", 1.0f, Hit(1.2f), {Particles{kGold, kWhite, 16, 0.0f, {0.5f, 0.9f}, {2.5f, 4.5f}, {0.08f, 0.15f}, 45.0f, 0.0f, 0.7f}, Smoke(4, 0.35f)}},
    // buffs, shown while they last
    Look{"FX_BUFF_ELITE", 2.0f, {}, {Aura(kRed, kOrange)}},
    Look{"FX_BUFF_ADRENALINE", 2.0f, {}, {Aura(kRed, kRedShade)}},
    Look{"FX_BUFF_DRAGONPACT", 2.0f, {}, {Aura(kMana, kManaShade)}},
    Look{"FX_BUFF_FANS", 2.0f, {}, {Aura(kPink, kWhite)}},
    Look{"FX_BUFF_FOCUS", 2.0f, {}, {Aura(kGem, kWhite)}},
    Look{"FX_BUFF_FORTIFY", 2.0f, {}, {Aura(kBlue, kSteel)}},
    Look{"FX_BUFF_HEAL", 2.0f, {}, {Aura(kGreen, kWhite)}},
    Look{"FX_BUFF_IRONSKIN", 2.0f, {}, {Aura(kSteel, kGray)}},
    Look{"FX_BUFF_SLOW", 2.0f, {}, {Particles{kGemShade, kBlueShade, 3, 8.0f, {0.6f, 0.9f}, {0.3f, 0.6f}, {0.1f, 0.18f}, 10.0f, 180.0f, 0.0f, 0.35f, 0.2f, true}}},
    Look{"FX_BUFF_JOB_AR", 2.0f, {}, {Aura(kGreen, kGreenShade)}},
    Look{"FX_BUFF_JOB_SMG", 2.0f, {}, {Aura(kPink, kPinkShade)}},
    Look{"FX_BUFF_JOB_SR", 2.0f, {}, {Aura(kBlue, kBlueShade)}},
    Look{"FX_BUFF_JOB_MG", 2.0f, {}, {Aura(kOrange, kOrangeShade)}},
    Look{"FX_BUFF_JOB_SG", 2.0f, {}, {Aura(kGold, kGoldShade)}},
    // the barrier's dome, standing while the barrier lasts
    Look{"BUFF_BARRIER", 2.0f, {"Effect", "barrier_dome", 2, 3.0f, 1.0f, 1.0f, true}, {Aura(kGem, kWhite)}},
    // battle moments
    Look{"USE_HEAL", 1.2f, {}, {Rise(kGreen, kWhite, 14), Rise(kGreenShade, kGreen, 6)}},
    Look{"LVUP_PET", 1.2f, {}, {Rise(kGem, kWhite, 16), Sparks(8, 180.0f)}},
    Look{"SPWAN_MONSTER", 1.0f, {}, {Particles{kMana, kGrayShade, 14, 0.0f, {0.4f, 0.7f}, {1.0f, 2.0f}, {0.25f, 0.4f}, 90.0f, 0.0f, -0.05f, 0.4f, 1.5f}, Sparks(6, 90.0f)}},
};

// Each particle system gets its own child, so its turn affects neither the frames nor the other
// system.
void AddParticles(engine::GameObject& root, const Particles& look) {
    engine::GameObject* object = engine::GameObject::Create("Particles");
    object->transform()->SetParent(root.transform(), false);
    object->transform()->SetLocalEulerAngles({0.0f, 0.0f, look.turn});
    auto* system = object->AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Main main;
    // Every one-shot in the table has a rate of 0, so its particles all come from the burst at
    // time 0 and the half second adds none.
    main.duration = look.loop ? 1.0f : 0.5f;
    main.loop = look.loop;
    main.startLifetime = look.life;
    main.startSpeed = look.speed;
    main.startSize = look.size;
    main.startColorMin = Extension::ToColor(look.colorA);
    main.startColorMax = Extension::ToColor(look.colorB);
    main.gravityModifier = look.gravity;
    // A looping aura moves along with its wearer, while the particles of a one-shot burst stay
    // where they were thrown even if the effect moves on.
    main.simulationSpace = look.loop ? engine::ParticleSimulationSpace::Local : engine::ParticleSimulationSpace::World;
    // Leaves room for the fullest cases: an aura at 30 a second living up to 0.9 s keeps about 27
    // alive, 35 with its burst of 8, and the largest single burst is 20.
    main.maxParticles = 48;
    system->SetMain(main);
    engine::ParticleSystem::Emission emission;
    emission.rateOverTime = look.rate;
    // A burst of 0 adds no entry, leaving the steady rate as the only source.
    if (look.burst > 0) emission.bursts.push_back({0.0f, look.burst});
    system->SetEmission(std::move(emission));
    system->SetShape({look.angle, look.radius});
    engine::ParticleSystem::OverLifetime over;
    over.sizeEnd = look.sizeEnd;
    // Alpha runs down to zero, so particles fade out instead of vanishing at the end of their
    // life.
    over.colorEnd = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    system->SetOverLifetime(over);
    system->SetSortingLayerName("ObjectOver");
    // One above the frames' order of 1 on the same layer, so particles draw over the sprite.
    system->SetSortingOrder(2);
}

// EffectAnimation is added even for effects without frames, because it is also what restarts their
// particles on reuse.
void Build(engine::GameObject& root, const Look& look) {
    root.AddComponent<EffectUtil>()->PlayTime = look.playTime;
    auto* animation = root.AddComponent<EffectAnimation>();
    if (look.frames.count > 0) {
        engine::GameObject* frames = engine::GameObject::Create("Frames");
        frames->transform()->SetParent(root.transform(), false);
        // the art faces right; templates face left
        frames->transform()->SetLocalScale({-look.frames.scaleX, look.frames.scaleY, 1.0f});
        auto* sprite = frames->AddComponent<engine::CollectionSprite>();
        sprite->SetSorting("ObjectOver", 1);
        // Starts hidden because no collection is bound yet; EffectAnimation::OnEnable binds it and
        // then shows the renderer.
        sprite->spriteRenderer()->SetEnabled(false);
        animation->Frames = frames->AddComponent<engine::SpriteAnimator>();
        animation->Collection = std::string(look.frames.collection);
        animation->Clip.name = std::string(look.name);
        animation->Clip.fps = look.frames.fps;
        animation->Clip.loop = look.frames.loop;
        // Frame names count from 1, hence the inclusive end: "slash" with 3 gives slash_1, slash_2
        // and slash_3.
        for (int i = 1; i <= look.frames.count; ++i) {
            animation->Clip.frames.push_back(engine::Format("{0}_{1}", look.frames.prefix, i));
        }
    }
    for (const Particles& particles : look.particles) {
        if (!particles.colorA.empty()) AddParticles(root, particles);
    }
}

std::vector<std::string_view> Names() {
    std::vector<std::string_view> names;
    for (const Look& look : kLooks) names.push_back(look.name);
    return names;
}

}  // namespace

std::span<const std::string_view> EffectTemplateNames() {
    // Built on the first call and never changed afterwards, so the returned span stays valid for
    // later callers.
    static const std::vector<std::string_view> names = Names();
    return names;
}

void RegisterEffectTemplates() {
    for (const Look& look : kLooks) {
        // The capture refers to the row in kLooks, not to a loop copy, so the builder still works
        // long after this loop has ended. A table local to this function would leave it dangling.
        engine::Resources::RegisterTemplate(std::string(look.name), [&look](engine::GameObject& root) { Build(root, look); });
    }
}
