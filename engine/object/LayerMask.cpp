/*
 * Translates between layer numbers and names through one table of 32 strings, filled with the
 * defaults on first use. Look-ups are linear scans, and masks are built on top of them.
 */
#include "engine/object/LayerMask.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, LayerMask::kCount> DefaultNames() {
    std::array<std::string, LayerMask::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kCount>& Names() {
    static std::array<std::string, LayerMask::kCount> names = DefaultNames();
    return names;
}

const std::string kNone;

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match slot 3 of
    // the default table.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        // If two layers share a name, the lowest number wins.
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return kNone;
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // "Water" and "UI" give 16 | 32 = 48. The shift is unsigned so that layer 31 can use the
        // top bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::ResetForTests() { Names() = DefaultNames(); }

}  // namespace engine
