/*
 * Holds the project's layers in one list whose order is the draw order, and translates between
 * names, ids and places in it. Ids are what others store, while places are looked up when needed,
 * so the two must not be mixed.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Created on first use, so "Default" is there even for calls made before Define.
std::vector<SortingLayer::Layer>& Layers() {
    static std::vector<SortingLayer::Layer> layers{{0, "Default"}};
    return layers;
}

int IndexOfId(int id) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

int DefaultIndex() { return IndexOfId(0); }

}  // namespace

void SortingLayer::Define(const std::vector<std::string>& names) {
    std::vector<Layer> defined;
    auto has = [&defined](std::string_view name) {
        return std::any_of(defined.begin(), defined.end(), [name](const Layer& l) { return l.name == name; });
    };
    if (std::find(names.begin(), names.end(), "Default") == names.end()) defined.push_back({0, "Default"});
    int nextId = 1;
    for (const std::string& name : names) {
        // A skipped name uses up no id.
        if (name.empty() || has(name)) {
            Log::Warning("SortingLayer: skipped a layer name that is empty or defined twice: '" + name + "'");
            continue;
        }
        // "Default" keeps id 0 wherever it stands: "Back", "Default", "Front" get ids 1, 0, 2 and
        // values 0, 1, 2.
        defined.push_back({name == "Default" ? 0 : nextId++, name});
    }
    Layers() = std::move(defined);
}

const std::vector<SortingLayer::Layer>& SortingLayer::layers() { return Layers(); }

int SortingLayer::NameToID(std::string_view name) {
    for (const Layer& layer : Layers()) {
        if (layer.name == name) return layer.id;
    }
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    int index = IndexOfId(id);
    return index < 0 ? std::string() : Layers()[static_cast<std::size_t>(index)].name;
}

bool SortingLayer::IsValid(int id) { return IndexOfId(id) >= 0; }

int SortingLayer::GetLayerValueFromID(int id) {
    int index = IndexOfId(id);
    if (index < 0) {
        Log::Once(LogLevel::Warning, "SortingLayer.id." + std::to_string(id),
                  "SortingLayer: no layer has id " + std::to_string(id) + "; it draws as Default");
        // The place of "Default" is looked up because layers may be listed below it.
        return DefaultIndex();
    }
    return index;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }

}  // namespace engine
