#include "core/ProjectLayers.h"

#include "engine/render/SortingLayer.h"

namespace ProjectLayers {

const std::vector<std::string>& SortingLayerNames() {
    static const std::vector<std::string> names{"Default", "BG",  "ObjectUnder", "Object", "ObjectOver",
                                                "Frame",   "Sky", "UI",          "UIText"};
    return names;
}

void Define() { engine::SortingLayer::Define(SortingLayerNames()); }

}  // namespace ProjectLayers
