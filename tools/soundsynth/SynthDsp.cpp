/*
 * Generates and shapes sound one sample at a time. Oscillator, Filter and Echo carry state from
 * call to call, so each needs its samples in order and an instance of its own per independent
 * signal. Envelope and Sweep are pure functions of the time or fraction passed in and can be asked
 * in any order. The rest are stateless conversions between decibels, note numbers and linear
 * values, and a saturation curve.
 */
#include "SynthDsp.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The band-limiting correction at a discontinuity of a naive wave (polyBLEP).
float Blep(double t, double dt) {
    // Both t and dt are in cycles, with the jump at t = 0. The correction runs from -1 to 0 just
    // after it and from 0 to 1 just before; t = 0.05 with dt = 0.1 gives -0.25.
    if (t < dt) {
        t /= dt;
        return float(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return float(t * t + t + t + 1.0);
    }
    return 0.0f;
}

}  // namespace

bool ParseWave(const std::string& name, Wave& wave) {
    if (name == "sine") wave = Wave::Sine;
    else if (name == "square") wave = Wave::Square;
    else if (name == "saw") wave = Wave::Saw;
    else if (name == "tri") wave = Wave::Triangle;
    else if (name == "noise") wave = Wave::Noise;
    else return false;
    return true;
}

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

float GainToDb(float gain) { return gain > 0.0f ? 20.0f * std::log10(gain) : -200.0f; }

float NoteHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// A zero seed is replaced because the xorshift noise would stay at zero forever.
Oscillator::Oscillator(Wave wave, float duty, std::uint32_t seed)
    : wave_(wave), duty_(std::clamp(duty, 0.05f, 0.95f)), noise_(seed ? seed : 0x9E3779B9u) {}

float Oscillator::Next(float hz, float rate) {
    // At most half a cycle per sample, so one subtraction is enough to wrap the phase below 1.
    const double dt = std::clamp(double(hz) / double(rate), 0.0, 0.5);
    const double t = phase_;
    float out = 0.0f;
    switch (wave_) {
        case Wave::Sine: out = float(std::sin(2.0 * kPi * t)); break;
        case Wave::Saw: out = float(2.0 * t - 1.0) - Blep(t, dt); break;
        case Wave::Square:
            out = t < duty_ ? 1.0f : -1.0f;
            out += Blep(t, dt);
            // Shifts the phase so that the falling edge at duty lands on 0, where Blep expects its
            // jump.
            out -= Blep(std::fmod(t + 1.0 - duty_, 1.0), dt);
            out -= 2.0f * duty_ - 1.0f;  // a narrow pulse sits off centre; keep it on 0
            break;
        // a triangle's harmonics fall fast enough to need no correction
        case Wave::Triangle: out = float(4.0 * std::fabs(t - 0.5) - 1.0); break;
        case Wave::Noise: {
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            out = float(noise_) / 2147483648.0f - 1.0f;
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
}

float Filter::Process(float x, float cutoff, float q, float rate) {
    cutoff = std::clamp(cutoff, 10.0f, rate * 0.45f);
    // The tangent is costly, so coefficients are recomputed only on a change; the initial -1
    // values force it on the first call.
    if (cutoff != lastCutoff_ || q != lastQ_) {
        lastCutoff_ = cutoff;
        lastQ_ = q;
        g_ = float(std::tan(kPi * double(cutoff) / double(rate)));
        k_ = 1.0f / std::max(q, 0.3f);
        a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return kind_ == Kind::LowPass ? v2 : x - k_ * v1 - v2;
}

float Envelope::At(float t, float gate) const {
    auto open = [&](float u) {
        if (u < 0.0f) return 0.0f;
        if (u < attack) return u / attack;
        u -= attack;
        if (u < hold || decay <= 0.0f) return 1.0f;
        u -= hold;
        return sustain + (1.0f - sustain) * std::exp(-u / decay);
    };
    if (t <= gate) return open(t);
    if (release <= 0.0f) return 0.0f;
    const float after = t - gate;
    if (after >= release) return 0.0f;
    // the release follows a quarter cosine from the gate's level: no click at either end
    return open(gate) * float(std::cos(0.5 * kPi * double(after / release)));
}

// From 200 to 800, halfway is 400 when exponential and 500 when linear. The ratio needs both ends
// above zero, otherwise the linear form is used.
float Sweep::At(float fraction) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (exponential && from > 0.0f && to > 0.0f) return from * std::pow(to / from, fraction);
    return from + (to - from) * fraction;
}

// The buffer length is the delay; at least one sample keeps the modulo in Process valid.
Echo::Echo(float seconds, float feedback, float rate)
    : left_(std::max<std::size_t>(1, std::size_t(seconds * rate))), right_(left_.size()), feedback_(feedback) {}

void Echo::Process(float& left, float& right, float sendLeft, float sendRight) {
    // Read before the slot is overwritten: it holds what was stored one full delay ago.
    const float outL = left_[at_];
    const float outR = right_[at_];
    dampL_ += 0.35f * (outL - dampL_);
    dampR_ += 0.35f * (outR - dampR_);
    // ping-pong: each side's repeat feeds the other
    left_[at_] = sendLeft + dampR_ * feedback_;
    right_[at_] = sendRight + dampL_ * feedback_;
    at_ = (at_ + 1) % left_.size();
    left += outL;
    right += outR;
}

float Drive(float x, float drive) {
    if (drive <= 0.0f) return x;
    // The division keeps an input of 1 at 1 for any drive.
    return std::tanh(x * (1.0f + drive)) / std::tanh(1.0f + drive);
}

}  // namespace soundsynth
