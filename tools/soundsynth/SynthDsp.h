#pragma once
// The synthesizer's building blocks: band-limited oscillators, a state-variable filter,
// envelopes and a stereo echo. Everything is deterministic: noise comes from a seeded
// generator, so a recipe renders to the same samples on every build.

#include <cstdint>
#include <string>
#include <vector>

namespace soundsynth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// false for an unknown name
bool ParseWave(const std::string& name, Wave& wave);

float DbToGain(float db);
float GainToDb(float gain);
// Equal-tempered frequency of a note number (69 = A4 = 440 Hz).
float NoteHz(float note);

class Oscillator {
public:
    Oscillator(Wave wave, float duty, std::uint32_t seed);
    // One sample at frequency hz for a sample rate; the phase carries over between calls.
    float Next(float hz, float rate);

private:
    Wave wave_;
    float duty_;
    double phase_ = 0.0;
    std::uint32_t noise_;
};

// Zero-delay-feedback state-variable filter (low and high pass, 12 dB per octave).
class Filter {
public:
    enum class Kind { LowPass, HighPass };

    explicit Filter(Kind kind) : kind_(kind) {}
    float Process(float x, float cutoff, float q, float rate);

private:
    Kind kind_;
    float ic1_ = 0.0f, ic2_ = 0.0f;
    float lastCutoff_ = -1.0f, lastQ_ = -1.0f, g_ = 0.0f, k_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
};

// Attack (linear), hold, exponential decay towards sustain, and a release after the gate.
struct Envelope {
    float attack = 0.002f;
    float hold = 0.0f;
    float decay = 0.0f;  // time constant; 0 holds at full level
    float sustain = 0.0f;
    float release = 0.01f;

    // The level at time t after the start for a note whose gate closes at gate seconds.
    float At(float t, float gate) const;
    // How long after the gate the release lasts (to where it is inaudible).
    float Tail() const { return release; }
};

// A sweep from a to b over a time; exponential for frequencies, linear for the rest.
struct Sweep {
    float from = 0.0f;
    float to = 0.0f;
    bool exponential = true;

    bool Set() const { return from > 0.0f || to > 0.0f; }
    float At(float fraction) const;
};

// A stereo feedback echo with a gentle low pass in the loop, so repeats get darker.
class Echo {
public:
    Echo(float seconds, float feedback, float rate);
    void Process(float& left, float& right, float sendLeft, float sendRight);

private:
    std::vector<float> left_, right_;
    std::size_t at_ = 0;
    float feedback_;
    float dampL_ = 0.0f, dampR_ = 0.0f;
};

// Soft saturation; drive 0 leaves the sample alone.
float Drive(float x, float drive);

}  // namespace soundsynth
