#pragma once
// A clip under construction, written as our skeleton format's animation object. Key lists
// either spread their values evenly over the clip (the last at its end) or give each key's
// time. Keys ease in and out unless a curve ("linear", "stepped", or "in" / "out" for an
// ease at one end only) is named for the call or for the key.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace rigs {

class Clip {
public:
    struct Key {
        float time;
        float a;
        float b = 0.0f;
        const char* curve = nullptr;  // this key's way to the next, over the call's curve
    };

    explicit Clip(float duration) : duration_(duration) {}

    float duration() const { return duration_; }

    // evenly spread over the clip
    Clip& Rotate(const std::string& bone, const std::vector<float>& angles, const char* curve = nullptr);
    Clip& Move(const std::string& bone, const std::vector<std::pair<float, float>>& offsets, const char* curve = nullptr);
    Clip& Scale(const std::string& bone, const std::vector<std::pair<float, float>>& factors, const char* curve = nullptr);
    // at the keys' own times (a: angle, or a/b: x/y)
    Clip& RotateAt(const std::string& bone, const std::vector<Key>& keys, const char* curve = nullptr);
    Clip& MoveAt(const std::string& bone, const std::vector<Key>& keys, const char* curve = nullptr);
    Clip& ScaleAt(const std::string& bone, const std::vector<Key>& keys, const char* curve = nullptr);

    // the slot shows `attachment` from `time` on (empty: nothing)
    Clip& Show(const std::string& slot, float time, const std::string& attachment);
    // "rrggbbaa" keys of a slot's colour
    Clip& Colour(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys, const char* curve = nullptr);
    Clip& Event(const std::string& name, float time);

    nlohmann::json ToJson() const;

private:
    Clip& Keys(const std::string& bone, const char* timeline, const std::vector<Key>& keys, const char* curve);
    std::vector<Key> Spread(const std::vector<std::pair<float, float>>& values) const;

    float duration_;
    nlohmann::json bones_ = nlohmann::json::object();
    nlohmann::json slots_ = nlohmann::json::object();
    nlohmann::json events_ = nlohmann::json::array();
};

}  // namespace rigs
