#pragma once
// ParticleSystem: an emitter that simulates and draws its own particles.
//
// Emission: rateOverTime particles a second while playing, plus bursts at their times
// within each cycle of duration seconds (each cycle again when looping). Each particle is
// born at the emitter (within shape radius) moving along a direction within shapeAngle
// degrees of the emitter's up, with a lifetime, speed, size and colour drawn from the start
// ranges; over its life its size and colour are scaled by the over-life ranges, and it
// falls by gravityModifier x 9.81 units per second squared. simulationSpeed scales the
// emitter's time. In World space particles stay where they were born when the emitter
// moves; in Local space they move with it.
//
// Play starts (or resumes) emission; Stop ends emission (with clear the particles go too);
// Clear removes the particles. Particles live in a pool of maxParticles made on the first
// emission: an emitter that never emits holds none, and a steady emitter allocates nothing. The draws come from the emitter's own generator, never from
// the game's shared one.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSimulationSpace { Local, World };

class ParticleSystem final : public Renderer {
public:
    struct Burst {
        float time = 0.0f;  // seconds after the cycle starts
        int count = 30;     // particles emitted at once
    };

    struct Emission {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };

    // A value drawn uniformly between min and max (equal for a constant).
    struct Range {
        float min = 1.0f;
        float max = 1.0f;
    };

    struct Main {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        Range startLifetime{5.0f, 5.0f};
        Range startSpeed{5.0f, 5.0f};
        Range startSize{1.0f, 1.0f};
        Color startColorMin = Color::white();
        Color startColorMax = Color::white();
        float gravityModifier = 0.0f;
        float simulationSpeed = 1.0f;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        int maxParticles = 1000;
    };

    struct Shape {
        float angle = 25.0f;  // degrees either side of up
        float radius = 0.0f;
    };

    // multipliers from birth (start) to death (end)
    struct OverLifetime {
        float sizeStart = 1.0f;
        float sizeEnd = 1.0f;
        Color colorStart = Color::white();
        Color colorEnd = Color::white();
    };

    ParticleSystem();

    // settings
    const Emission& emission() const { return emission_; }
    void SetEmission(Emission emission) { emission_ = std::move(emission); }
    void SetRateOverTime(float rate) { emission_.rateOverTime = rate; }
    const std::vector<Burst>& bursts() const { return emission_.bursts; }
    void SetBursts(std::vector<Burst> bursts) { emission_.bursts = std::move(bursts); }
    const Main& main() const { return main_; }
    void SetMain(const Main& main);
    const Shape& shape() const { return shape_; }
    void SetShape(const Shape& shape) { shape_ = shape; }
    const OverLifetime& overLifetime() const { return overLifetime_; }
    void SetOverLifetime(const OverLifetime& over) { overLifetime_ = over; }
    void SetSimulationSpeed(float speed) { main_.simulationSpeed = speed; }
    void SetSeed(std::uint32_t seed) { random_.Seed(seed); }

    // control
    void Play();
    void Stop(bool clear = false);
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // alive particles, or whether any is alive or more will come
    int particleCount() const { return static_cast<int>(particles_.size()); }
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    // Advances the emitter by seconds of its own time (before simulationSpeed) at once.
    void Simulate(float seconds);

protected:
    void Awake() override;
    void Update() override;
    void Draw(DrawBuilder& out) const override;

private:
    struct Particle {
        Vector3 position;  // world or local, by the simulation space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color = Color::white();
    };

    void Step(float dt);
    void Emit(int count);
    float Pick(const Range& range);

    // settings
    Emission emission_;
    Main main_;
    Shape shape_;
    OverLifetime overLifetime_;
    // state
    std::vector<Particle> particles_;
    XorShiftRandom random_;
    float time_ = 0.0f;       // in the current cycle
    float rateCarry_ = 0.0f;  // fraction of a particle owed by the steady rate
    std::size_t nextBurst_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
