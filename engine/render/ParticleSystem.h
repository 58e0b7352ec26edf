#pragma once
// ParticleSystem: a particle emitter's settings as the game reads and writes them: the
// steady emission rate and the timed bursts. Simulating and drawing particles belong to
// the render backend; this component is its data.

#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"

namespace engine {

class ParticleSystem final : public Behaviour {
public:
    struct Burst {
        float time = 0.0f;  // seconds after the emitter starts
        int count = 30;     // particles emitted at once
    };

    struct Emission {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };

    const Emission& emission() const { return emission_; }
    void SetEmission(Emission emission) { emission_ = std::move(emission); }
    void SetRateOverTime(float rate) { emission_.rateOverTime = rate; }
    const std::vector<Burst>& bursts() const { return emission_.bursts; }
    void SetBursts(std::vector<Burst> bursts) { emission_.bursts = std::move(bursts); }

private:
    Emission emission_;
};

}  // namespace engine
