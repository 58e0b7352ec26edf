/*
 * Keeps one count of enabled groups for the whole process and gives a group a new sequence number
 * each time it is enabled; layer names are turned into ids through SortingLayer, and only the id
 * is stored.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/Graphics.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
int& ActiveCount() {
    static int count = 0;
    return count;
}
}  // namespace

int SortingGroup::activeCount() { return ActiveCount(); }

std::string SortingGroup::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void SortingGroup::SetSortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayer::NameToID(name); }

void SortingGroup::OnEnable() {
    ++ActiveCount();
    enableSequence_ = Graphics::NextSequence();
}

void SortingGroup::OnDisable() { --ActiveCount(); }

}  // namespace engine
