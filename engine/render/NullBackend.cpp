/*
 * Keeps a running count of passes: a new frame only resets it, each pass claims the next slot, and
 * Draw appends to the slot claimed last.
 */
#include "engine/render/NullBackend.h"

namespace engine {

void NullBackend::BeginFrame() { used_ = 0; }

void NullBackend::BeginPass(const PassInfo& pass) {
    if (used_ == passes_.size()) passes_.emplace_back();
    Pass& next = passes_[used_++];
    next.info = pass;
    next.list.Clear();
}

void NullBackend::Draw(const DrawList& list) {
    if (used_ == 0) return;
    DrawList& copy = passes_[used_ - 1].list;
    int vertexBase = static_cast<int>(copy.vertices.size());
    int indexBase = static_cast<int>(copy.indices.size());
    copy.vertices.insert(copy.vertices.end(), list.vertices.begin(), list.vertices.end());
    // Indices are rebased because a pass may take several lists: after one with 4 vertices, index
    // 0 of the next becomes 4.
    for (int index : list.indices) copy.indices.push_back(index + vertexBase);
    for (DrawCommand command : list.commands) {
        command.firstIndex += indexBase;
        copy.commands.push_back(command);
    }
    copy.sources.insert(copy.sources.end(), list.sources.begin(), list.sources.end());
}

}  // namespace engine
