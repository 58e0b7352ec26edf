#pragma once
// A random source whose draws a test writes down in advance. Every draw is recorded with
// its bounds, so a test can check how many draws a rule made, of which kind, in which order.
// A draw beyond the script, or a scripted value outside the draw's bounds, fails the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <vector>

#include "engine/base/Random.h"

namespace testing_support {

class ScriptedRandom : public engine::RandomSource {
public:
    enum class Kind { Int, Float };
    struct Draw {
        Kind kind;
        double min;
        double max;
        double result;
    };

    // Queues results; ints and floats are served in the order they were queued, each kind
    // from its own queue.
    ScriptedRandom& Ints(std::initializer_list<int> values) {
        ints_.insert(ints_.end(), values);
        return *this;
    }
    ScriptedRandom& Floats(std::initializer_list<float> values) {
        floats_.insert(floats_.end(), values);
        return *this;
    }

    int Range(int min, int max) override {
        int r = min;
        if (ints_.empty()) {
            ADD_FAILURE() << "unscripted integer draw over [" << min << ", " << max << ")";
        } else {
            r = ints_.front();
            ints_.pop_front();
            const bool inRange = min == max ? r == min
                                 : min < max ? (min <= r && r < max)
                                             : (max < r && r <= min);
            if (!inRange) ADD_FAILURE() << "scripted " << r << " is outside [" << min << ", " << max << ")";
        }
        draws_.push_back({Kind::Int, double(min), double(max), double(r)});
        return r;
    }

    float Range(float min, float max) override {
        float r = min;
        if (floats_.empty()) {
            ADD_FAILURE() << "unscripted float draw over [" << min << ", " << max << "]";
        } else {
            r = floats_.front();
            floats_.pop_front();
            if (!(std::min(min, max) <= r && r <= std::max(min, max)))
                ADD_FAILURE() << "scripted " << r << " is outside [" << min << ", " << max << "]";
        }
        draws_.push_back({Kind::Float, double(min), double(max), double(r)});
        return r;
    }

    const std::vector<Draw>& Draws() const { return draws_; }
    std::size_t Count() const { return draws_.size(); }
    std::size_t Count(Kind kind) const {
        return static_cast<std::size_t>(
            std::count_if(draws_.begin(), draws_.end(), [kind](const Draw& d) { return d.kind == kind; }));
    }
    // Scripted results not yet drawn.
    std::size_t Left() const { return ints_.size() + floats_.size(); }

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    std::vector<Draw> draws_;
};

// Makes `source` the engine's shared generator for the scope.
class ScopedSharedRandom {
public:
    explicit ScopedSharedRandom(engine::RandomSource& source) : previous_(engine::Random::SetSource(&source)) {}
    ~ScopedSharedRandom() { engine::Random::SetSource(previous_); }
    ScopedSharedRandom(const ScopedSharedRandom&) = delete;
    ScopedSharedRandom& operator=(const ScopedSharedRandom&) = delete;

private:
    engine::RandomSource* previous_;
};

}  // namespace testing_support
