/*
 * Runs each particle from birth to death on the CPU. Update and Simulate both feed time to Step,
 * which ages and moves the living particles, then advances the cycle clock and calls Emit for the
 * steady rate and the bursts. Two flags steer this: playing_ lets Update run at all, while
 * emitting_ only allows new births, so particles can live on after emission ends. Draw reads the
 * pool without changing it and turns each particle into one quad.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/render/RadialTexture.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// A particle system that emits more than this in one step is cut (a huge rate or step).
constexpr int kMaxEmitPerStep = 10000;

// The seed advances with each construction, so systems made one after another get different
// sequences, while the same construction order repeats the same seeds in every run.
std::uint32_t NextSeed() {
    static std::uint32_t seed = 0x9e3779b9u;
    seed = seed * 1664525u + 1013904223u;
    return seed;
}

// A soft round dot: the look of a particle without a texture of its own. Kept for the process.
const Texture2D* DefaultDot() {
    static const Texture2D* dot = MakeRadialTexture("particle dot", 32, [](float d) {
                                      float alpha = std::clamp(1.0f - d, 0.0f, 1.0f);
                                      return Color32(255, 255, 255, static_cast<std::uint8_t>(alpha * alpha * 255.0f));
                                  }).release();
    return dot;
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {}

void ParticleSystem::SetMain(const Main& main) {
    main_ = main;
    // A limit of 0 is valid and lets nothing be emitted.
    main_.maxParticles = std::max(main_.maxParticles, 0);
}

void ParticleSystem::Awake() {
    if (main_.playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (!playing_ || !emitting_) {
        // Only a system that had ended emission starts its cycle again from zero; calling Play
        // while it is already emitting changes nothing.
        if (!emitting_) {
            time_ = 0.0f;
            nextBurst_ = 0;
            rateCarry_ = 0.0f;
        }
        playing_ = true;
        emitting_ = true;
    }
}

void ParticleSystem::Stop(bool clear) {
    // playing_ stays set, so Update keeps ageing and moving the particles still alive until they
    // die.
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Simulate(float seconds) {
    // Long simulations go in steps, so gravity and bursts are sampled as in play.
    constexpr float kStep = 1.0f / 60.0f;
    // The speed scales each slice after the cut: 0.025 seconds gives slices of about 0.0167 and
    // 0.0083, and at speed 2 these advance the system by twice as much. Without emission under way
    // this only ages what is alive.
    for (float left = seconds; left > 0.0f; left -= kStep) Step(std::min(left, kStep) * main_.simulationSpeed);
}

void ParticleSystem::Update() {
    if (!playing_) return;
    Step(Time::deltaTime() * main_.simulationSpeed);
}

float ParticleSystem::Pick(const Range& range) { return random_.Range(range.min, range.max); }

void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) return;
    // age and move
    Vector3 gravity(0.0f, -kGravity * main_.gravityModifier, 0.0f);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal costs the same anywhere in the pool but
            // changes the order. The index stays put because the particle moved in has not been
            // aged yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    // Births come after the ageing loop, so a new particle is first aged in the next step. With
    // emission disabled the cycle clock stands still too.
    if (!emitting_ || !emission_.enabled) return;
    // emit: the steady rate, then the bursts this step passes
    float before = time_;
    time_ += dt;
    float owed = rateCarry_ + emission_.rateOverTime * dt;
    int steady = static_cast<int>(std::min(owed, static_cast<float>(kMaxEmitPerStep)));
    // The fraction carries over, so low rates are not lost to rounding: 25 a second with steps of
    // 0.1 owes 2.5, emits 2 and keeps 0.5, and the next step emits 3.
    rateCarry_ = owed - static_cast<float>(steady);
    Emit(steady);
    const auto& bursts = emission_.bursts;
    while (true) {
        for (std::size_t b = 0; b < bursts.size(); ++b) {
            // The window includes its start and excludes its end, so a burst on the border of two
            // steps fires once. With a duration of 5 and a step from 4.9 to 5.2, a burst at 4.95
            // fires in the first pass; the clock then wraps to 0.2 and a burst at 0 fires in the
            // second.
            if (bursts[b].time >= before && bursts[b].time < std::min(time_, main_.duration)) Emit(bursts[b].count);
        }
        if (time_ < main_.duration) break;
        if (!main_.loop) {
            emitting_ = false;
            break;
        }
        // next cycle
        time_ -= main_.duration;
        before = 0.0f;
        // A cycle without length would never bring the clock below the duration, so the loop has
        // to end here.
        if (main_.duration <= 0.0f) break;
    }
}

void ParticleSystem::Emit(int count) {
    // Only the free room is filled: with 990 alive and a limit of 1000, a burst of 30 gives 10.
    // The result is negative if the limit was lowered below the number alive, hence the test
    // below.
    count = std::min(count, main_.maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    // the pool is made on the first emission, at the size the settings then give: most
    // emitters of a scene never emit, and a pool made at construction had the default size
    if (particles_.capacity() < static_cast<std::size_t>(main_.maxParticles)) particles_.reserve(static_cast<std::size_t>(main_.maxParticles));
    bool world = main_.simulationSpace == ParticleSimulationSpace::World;
    WorldPlacement at = placement();
    for (int i = 0; i < count; ++i) {
        Particle p;
        // The order of the random draws in this loop is part of the result for a given seed;
        // moving one changes every particle after it.
        float angle = random_.Range(-shape_.angle, shape_.angle) * Mathf::Deg2Rad;
        Vector3 direction(-std::sin(angle), std::cos(angle), 0.0f);
        Vector3 offset(random_.Range(-shape_.radius, shape_.radius), 0.0f, 0.0f);
        float speed = Pick(main_.startSpeed);
        if (world) {
            p.position = at.Apply(offset.x, offset.y);
            Vector3 turned = at.axisX * direction.x + at.axisY * direction.y;
            float length = turned.magnitude();
            // Normalising keeps the emitter's scale out of the speed; axes collapsed to zero
            // length fall back to the unturned direction.
            p.velocity = (length > 0.0f ? turned / length : direction) * speed;
        } else {
            p.position = offset;
            p.velocity = direction * speed;
        }
        // The floor keeps the division by lifetime in Draw valid.
        p.lifetime = std::max(Pick(main_.startLifetime), 0.0001f);
        p.size = Pick(main_.startSize);
        p.color = Color::Lerp(main_.startColorMin, main_.startColorMax, random_.Range(0.0f, 1.0f));
        particles_.push_back(p);
    }
}

void ParticleSystem::Draw(DrawBuilder& out) const {
    if (particles_.empty()) return;
    Color tint;
    DrawState state = ResolveState(nullptr, tint);
    if (!state.texture) state.texture = DefaultDot();
    out.SetState(state);
    bool world = main_.simulationSpace == ParticleSimulationSpace::World;
    WorldPlacement at = world ? WorldPlacement{} : placement();
    for (const Particle& p : particles_) {
        // Step removes a particle once its age reaches its lifetime, so this stays below 1.
        float life = p.age / p.lifetime;
        float half = p.size * (overLifetime_.sizeStart + (overLifetime_.sizeEnd - overLifetime_.sizeStart) * life) / 2.0f;
        Color c = p.color * Color::Lerp(overLifetime_.colorStart, overLifetime_.colorEnd, life) * tint;
        Vector3 centre = world ? p.position : at.Apply(p.position.x, p.position.y);
        out.AddQuad(centre + Vector3(-half, -half, 0.0f), centre + Vector3(half, -half, 0.0f),
                    centre + Vector3(half, half, 0.0f), centre + Vector3(-half, half, 0.0f), Rect(0, 0, 1, 1), Color32(c));
    }
}

}  // namespace engine
