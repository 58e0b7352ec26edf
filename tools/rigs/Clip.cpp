/*
 * Builds one animation as JSON in three stores, for bones, slots and events, and hands it out
 * through ToJson. The bone calls all end in Keys, which appends to one timeline of one bone;
 * Rotate, Move and Scale first get their times from Spread, while the At forms bring their own.
 * The building calls return the clip, so they can be chained. Bone and slot keys stay in the order
 * they were added, so callers must add them in time order; events alone are sorted.
 */
#include "Clip.h"

#include <algorithm>

namespace rigs {

using json = nlohmann::json;

std::vector<Clip::Key> Clip::Spread(const std::vector<std::pair<float, float>>& values) const {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Three values over a 1.2 s clip land at 0, 0.6 and 1.2. A lone value goes at 0, since the
        // divisor would be zero.
        float t = values.size() == 1 ? 0.0f : duration_ * static_cast<float>(i) / static_cast<float>(values.size() - 1);
        keys.push_back({t, values[i].first, values[i].second});
    }
    return keys;
}

namespace {

// A null curve gives the default ease; "in" and "out" become four-number arrays, and other names,
// such as "linear", pass through as strings.
json CurveOf(const char* curve) {
    if (!curve) return json::array({0.3, 0.0, 0.7, 1.0});
    std::string name = curve;
    if (name == "in") return json::array({0.5, 0.0, 0.9, 0.6});
    if (name == "out") return json::array({0.1, 0.4, 0.5, 1.0});
    return name;
}

}  // namespace

Clip& Clip::Keys(const std::string& bone, const char* timeline, const std::vector<Key>& keys, const char* curve) {
    // A second call for the same bone and timeline adds to the list already there instead of
    // replacing it.
    json& list = bones_[bone][timeline];
    const bool rotate = std::string(timeline) == "rotate";
    for (const Key& key : keys) {
        json k = {{"time", key.time}};
        if (rotate) {
            k["angle"] = key.a;
        } else {
            k["x"] = key.a;
            k["y"] = key.b;
        }
        k["curve"] = CurveOf(key.curve ? key.curve : curve);
        list.push_back(k);
    }
    return *this;
}

Clip& Clip::Rotate(const std::string& bone, const std::vector<float>& angles, const char* curve) {
    std::vector<std::pair<float, float>> values;
    for (float a : angles) values.emplace_back(a, 0.0f);
    return Keys(bone, "rotate", Spread(values), curve);
}

Clip& Clip::Move(const std::string& bone, const std::vector<std::pair<float, float>>& offsets, const char* curve) {
    return Keys(bone, "translate", Spread(offsets), curve);
}

Clip& Clip::Scale(const std::string& bone, const std::vector<std::pair<float, float>>& factors, const char* curve) {
    return Keys(bone, "scale", Spread(factors), curve);
}

Clip& Clip::RotateAt(const std::string& bone, const std::vector<Key>& keys, const char* curve) {
    return Keys(bone, "rotate", keys, curve);
}

Clip& Clip::MoveAt(const std::string& bone, const std::vector<Key>& keys, const char* curve) {
    return Keys(bone, "translate", keys, curve);
}

Clip& Clip::ScaleAt(const std::string& bone, const std::vector<Key>& keys, const char* curve) {
    return Keys(bone, "scale", keys, curve);
}

Clip& Clip::Show(const std::string& slot, float time, const std::string& attachment) {
    json name = attachment.empty() ? json(nullptr) : json(attachment);
    slots_[slot]["attachment"].push_back({{"time", time}, {"name", name}});
    return *this;
}

Clip& Clip::Colour(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys, const char* curve) {
    for (const auto& [time, colour] : keys) {
        json k = {{"time", time}, {"color", colour}};
        if (curve) k["curve"] = curve;
        slots_[slot]["color"].push_back(k);
    }
    return *this;
}

Clip& Clip::Event(const std::string& name, float time) {
    events_.push_back({{"time", time}, {"name", name}});
    return *this;
}

json Clip::ToJson() const {
    json out = {{"duration", duration_}};
    if (!bones_.empty()) out["bones"] = bones_;
    if (!slots_.empty()) out["slots"] = slots_;
    if (!events_.empty()) {
        // Sorting a copy keeps the method const, and the stable sort leaves events at the same
        // time in the order they were added.
        json sorted = events_;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const json& a, const json& b) { return a["time"].get<float>() < b["time"].get<float>(); });
        out["events"] = sorted;
    }
    return out;
}

}  // namespace rigs
