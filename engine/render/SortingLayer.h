#pragma once
// SortingLayer: the named drawing layers of the project, in the order they draw (the first
// under everything). Each layer has a name and an id; renderers and sorting groups store
// the id, and the draw order compares the layer's value (its place in the project order).
//
// Callers may rely on:
// - "Default" always exists with id 0, even before the project defines its layers.
// - Define replaces the project's list once at start-up; the ids it hands out are stable
//   for the run, and a name defined twice keeps its first place. Layers survive
//   Runtime::ResetForTests, as project settings do.
// - An id or name that names no layer reads as "Default" (value of Default, name ""/0 from
//   the look-ups below), logged once.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    struct Layer {
        int id = 0;
        std::string name;
    };

    // The project's layers, lowest first. "Default" is put first when the list lacks it.
    static void Define(const std::vector<std::string>& names);
    static const std::vector<Layer>& layers();

    // look-ups
    static int NameToID(std::string_view name);          // 0 when there is no such layer
    static std::string IDToName(int id);                 // "" when there is no such layer
    static bool IsValid(int id);
    // The place of the layer in the project order (the draw order key); that of "Default"
    // for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace engine
