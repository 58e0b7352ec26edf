/*
 * Caches the name and engine id of each drawing layer in two arrays indexed by the enum. Reload
 * fills them and the getters only read them, so a lookup before the first Reload gives an empty
 * name and id 0.
 */
#include "world/SortingLayerUtil.h"

#include "engine/render/SortingLayer.h"

namespace {
// The order must match eSortingLayerType, since the enum value is the index: Object is 4 and finds
// "Object".
constexpr const char* kNames[] = {"BGUnder", "Default", "BG", "ObjectUnder", "Object", "ObjectOver", "Frame", "Sky", "UI", "UIText"};
}  // namespace

void SortingLayerUtil::Init() {
    if (!isInit_) Reload();
}

void SortingLayerUtil::Reload() {
    isInit_ = true;
    // Starting at Default (1) leaves slot 0, BGUnder, at its empty name and id 0.
    for (std::size_t layer = static_cast<std::size_t>(eSortingLayerType::Default); layer < kCount; ++layer) {
        names_[layer] = kNames[layer];
        ids_[layer] = engine::SortingLayer::NameToID(kNames[layer]);
    }
}

const std::string& SortingLayerUtil::GetName(eSortingLayerType layer) {
    // Static, so that the reference returned for an out-of-range layer stays valid after the call.
    static const std::string none;
    auto index = static_cast<std::size_t>(layer);
    return index < kCount ? names_[index] : none;
}

int SortingLayerUtil::GetID(eSortingLayerType layer) {
    auto index = static_cast<std::size_t>(layer);
    return index < kCount ? ids_[index] : 0;
}

void SortingLayerUtil::ResetForTests() {
    isInit_ = false;
    names_ = {};
    ids_ = {};
}
