#pragma once
// Layers by number (0..31) and by name. The engine names 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the game may name the others.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kCount = 32;

    // -1 for a name no layer has
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or a number out of range
    static const std::string& LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // The mask with the bit (1 << layer) of each named layer; a name no layer has adds nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Back to the engine's names.
    static void ResetForTests();
};

}  // namespace engine
